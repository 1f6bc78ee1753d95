// Finding a grid's open in-place editor from a test.
#pragma once

class CGridEx;
class CInPlaceEdit;

// The grid's in-place text box while an edit is open; none otherwise.
CInPlaceEdit* OpenGridEditor(const CGridEx& grid);

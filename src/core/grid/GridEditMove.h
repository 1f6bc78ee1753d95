// The moves that take an in-place edit of a grid on to another cell.
#pragma once

// Where an in-place edit goes on after its control closed.
enum class GridEditMove { NextCell, PreviousCell, RowUp, RowDown, FirstRow, LastRow, PageUp, PageDown };

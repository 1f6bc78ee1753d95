// A frameset of a generated page, holding frames and nested framesets.
#pragma once

#include "core/render/CHObj.h"

#include <string>

// A frameset holding frames and nested framesets.
class CHFrameSet : public CHObj {
public:
    CHKind GetType() const override { return CHKind::FrameSet; }
    void AppendHtml(std::string& out) const override;

    std::string m_extra;
    std::string m_rows;
    std::string m_columns;

protected:
    bool Accepts(const CHObj& child) const override;
};

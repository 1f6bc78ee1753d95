// Writing an HTML object's placement and size attributes.
#include "core/render/CHAttrs.h"

#include "core/render/HtmlText.h"

namespace {

// Writes ` name="value"` for pixels or ` name="value%"` for percent, so width 100 in Percent gives
// ` width="100%"`. A None unit writes nothing, which keeps the -1 defaults of CHAttrs off the
// page.
void AppendDimension(std::string& out, const char* name, int value, CHUnit unit) {
    if (unit != CHUnit::Percent && unit != CHUnit::Pixels) {
        return;
    }
    out += ' ';
    out += name;
    out += "=\"";
    HtmlText::AppendInt(out, value);
    if (unit == CHUnit::Percent) {
        out += '%';
    }
    out += '"';
}

// Gives null for the vertical codes, so AppendAlignment then writes no align. Center shares code 5
// with Middle, so a Middle passed here also reads as "center".
const char* HorizontalName(CHPos pos) {
    switch (pos) {
    case CHPos::Left:
        return "left";
    case CHPos::Right:
        return "right";
    case CHPos::Center:
        return "center";
    default:
        return nullptr;
    }
}

// Gives null for the horizontal codes. Because Middle equals Center, a Center passed here reads as
// "middle".
const char* VerticalName(CHPos pos) {
    switch (pos) {
    case CHPos::Top:
        return "top";
    case CHPos::Bottom:
        return "bottom";
    case CHPos::Middle:
        return "middle";
    default:
        return nullptr;
    }
}

void AppendAlignment(std::string& out, const char* attribute, const char* value) {
    if (value != nullptr) {
        HtmlText::AppendAttribute(out, attribute, value);
    }
}

} // namespace

// The size group writes width, height and then m_extra last, so the raw extra text follows the
// dimensions. The placement group writes align, valign and bgcolor.
void CHAttrs::AppendText(std::string& out, int groups) const {
    const bool size = (groups & kSize) != 0;
    const bool placement = (groups & kPlacement) != 0;
    if (size) {
        AppendDimension(out, "width", m_width, m_widthUnit);
        AppendDimension(out, "height", m_height, m_heightUnit);
    }
    if (placement) {
        AppendAlignment(out, "align", HorizontalName(m_hAlign));
        AppendAlignment(out, "valign", VerticalName(m_vAlign));
        m_color.AppendAttribute(out, "bgcolor");
    }
    if (size && !m_extra.empty()) {
        out += ' ';
        out += m_extra;
    }
}

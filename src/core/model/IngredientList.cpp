// Storing ingredient lines flat, reading them back as views, and editing them in place.
#include "core/model/IngredientList.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

// The rooms are held as 32-bit counts, so neither part of the block may exceed this.
constexpr std::size_t kMostBytes = std::numeric_limits<std::uint32_t>::max();

// Lengths go before their text in seven-bit groups, low group first: one
// byte for any text shorter than 128 bytes.
char* WriteText(char* out, std::string_view text) {
    // A 300-byte text writes 0xAC (the low seven bits, 44, with the continue bit) and then 2, two
    // bytes before the text.
    std::size_t length = text.size();
    while (length >= 0x80) {
        *out++ = static_cast<char>((length & 0x7F) | 0x80);
        length >>= 7;
    }
    *out++ = static_cast<char>(length);
    if (!text.empty()) {
        std::memcpy(out, text.data(), text.size());
    }
    return out + text.size();
}

// The text at position, moving position past it. The block is only ever
// written by WriteText, so its lengths are trusted.
std::string_view NextText(const char* block, std::size_t& position) {
    std::size_t length = 0;
    int shift = 0;
    for (;;) {
        // Reads groups until one lacks the continue bit, each shifted seven bits further: 0xAC
        // then 2 give 44 plus 2 shifted by 7, that is 300.
        const auto byte = static_cast<unsigned char>(block[position++]);
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            break;
        }
        shift += 7;
    }
    const std::string_view text(block + position, length);
    position += length;
    return text;
}

std::size_t StoredSize(std::string_view text) {
    // Matches WriteText, one length byte per started seven bits, so a 300-byte text stores as 302.
    std::size_t bytes = 1;
    for (std::size_t length = text.size(); length >= 0x80; length >>= 7) {
        ++bytes;
    }
    return bytes + text.size();
}

std::size_t StoredSize(const IngredientView& line) {
    return StoredSize(line.Amount()) + StoredSize(line.Unit()) + StoredSize(line.Description());
}

std::uint32_t Checked(std::size_t bytes) {
    // Regrow and AppendTexts call this before they allocate or write.
    if (bytes > kMostBytes) {
        throw std::length_error("the ingredient lines of one recipe exceed 4 GB");
    }
    return static_cast<std::uint32_t>(bytes);
}

} // namespace

IngredientList::IngredientList(const IngredientList& other) {
    *this = other;
}

IngredientList& IngredientList::operator=(const IngredientList& other) {
    // Clear would free the source on self-assignment.
    if (this == &other) {
        return *this;
    }
    Clear();
    // The copy is sized to the content, not to the other list's spare room.
    Regrow(other.m_count, other.m_textBytes);
    if (other.m_count > 0) {
        std::memcpy(Lines(), other.Lines(), other.m_count * sizeof(Line));
        std::memcpy(Text(), other.Text(), other.m_textBytes);
    }
    m_count = other.m_count;
    m_textBytes = other.m_textBytes;
    return *this;
}

IngredientList::IngredientList(IngredientList&& other) noexcept {
    *this = std::move(other);
}

IngredientList& IngredientList::operator=(IngredientList&& other) noexcept {
    // The source is left an empty list with no block, ready for reuse.
    m_block = std::move(other.m_block);
    m_count = std::exchange(other.m_count, 0);
    m_lineRoom = std::exchange(other.m_lineRoom, 0);
    m_textBytes = std::exchange(other.m_textBytes, 0);
    m_textRoom = std::exchange(other.m_textRoom, 0);
    return *this;
}

IngredientView IngredientList::operator[](std::size_t index) const {
    // A line's offset leads to three length-prefixed texts in order: amount, unit, description.
    // The views point into the block, so they hold only until the next call that regrows or
    // rebuilds it.
    const Line& line = Lines()[index];
    const char* text = Text();
    std::size_t position = line.offset;
    const std::string_view amount = NextText(text, position);
    const std::string_view unit = NextText(text, position);
    const std::string_view description = NextText(text, position);
    return IngredientView(amount, unit, description, line.link);
}

// The new block puts lineRoom line records first and the text after them; the used counts must fit
// the new rooms. The old block is returned so a caller can keep reading from it until done.
std::unique_ptr<char[]> IngredientList::Regrow(std::size_t lineRoom, std::size_t textRoom) {
    const std::uint32_t lines = Checked(lineRoom);
    const std::uint32_t texts = Checked(textRoom);
    const std::size_t bytes = lineRoom * sizeof(Line) + textRoom;
    // The bytes start uninitialised; only the used parts are copied in.
    std::unique_ptr<char[]> block = bytes > 0 ? std::make_unique_for_overwrite<char[]>(bytes) : nullptr;
    if (m_count > 0) {
        std::memcpy(block.get(), Lines(), m_count * sizeof(Line));
    }
    if (m_textBytes > 0) {
        std::memcpy(block.get() + lineRoom * sizeof(Line), Text(), m_textBytes);
    }
    m_block.swap(block);
    m_lineRoom = lines;
    m_textRoom = texts;
    return block;
}

void IngredientList::Reserve(std::size_t count, std::size_t textBytes) {
    // Grows only: room for count more lines and textBytes more text beyond what is used.
    const std::size_t lineRoom = std::max<std::size_t>(m_lineRoom, m_count + count);
    const std::size_t textRoom = std::max<std::size_t>(m_textRoom, m_textBytes + textBytes);
    if (lineRoom != m_lineRoom || textRoom != m_textRoom) {
        Regrow(lineRoom, textRoom);
    }
}

void IngredientList::Fit() {
    // Shrinks to the exact content.
    if (m_lineRoom != m_count || m_textRoom != m_textBytes) {
        Regrow(m_count, m_textBytes);
    }
}

std::unique_ptr<char[]> IngredientList::MakeRoom(std::size_t textBytes) {
    const bool linesFit = m_count < m_lineRoom;
    const bool textFits = std::size_t{m_textBytes} + textBytes <= m_textRoom;
    if (linesFit && textFits) {
        return nullptr;
    }
    // Growing by half keeps a run of appends linear.
    const std::size_t lineRoom = linesFit ? m_lineRoom : std::max<std::size_t>(4, m_lineRoom + m_lineRoom / 2);
    const std::size_t needed = std::size_t{m_textBytes} + textBytes;
    const std::size_t textRoom = textFits ? m_textRoom : std::max(needed, std::size_t{m_textRoom} + m_textRoom / 2);
    return Regrow(lineRoom, textRoom);
}

std::uint32_t IngredientList::AppendTexts(const IngredientView& line) {
    // MakeRoom must have run first; the offset returned is where the line's three texts begin.
    const std::uint32_t offset = m_textBytes;
    const std::uint32_t end = Checked(std::size_t{offset} + StoredSize(line));
    char* out = Text() + offset;
    out = WriteText(out, line.Amount());
    out = WriteText(out, line.Unit());
    WriteText(out, line.Description());
    m_textBytes = end;
    return offset;
}

// The line's texts may lie in this list's own block: they are copied before
// the block is let go, and new texts are only ever written after the old.
void IngredientList::Insert(std::size_t position, const IngredientView& line) {
    position = std::min<std::size_t>(position, m_count);
    const std::unique_ptr<char[]> old = MakeRoom(StoredSize(line));
    const Line added{AppendTexts(line), line.Link()};
    Line* lines = Lines();
    // Shifts the lines from position up by one, into the room MakeRoom guaranteed.
    std::memmove(lines + position + 1, lines + position, (m_count - position) * sizeof(Line));
    lines[position] = added;
    ++m_count;
}

// Edits are rare and lists short: the list is written afresh, so no text
// is ever left behind in the block.
void IngredientList::Replace(std::size_t index, const IngredientView& line) {
    Rebuild(index, &line);
}

void IngredientList::Remove(std::size_t index) {
    Rebuild(index, nullptr);
}

void IngredientList::Move(std::size_t from, std::size_t to) {
    // Only the line records turn; texts stay put, as lines find them by offset. Both indexes must
    // lie below the count: moving 1 to 3 in a, b, c, d gives a, c, d, b; moving 3 to 1 gives a, d,
    // b, c.
    Line* lines = Lines();
    if (from < to) {
        std::rotate(lines + from, lines + from + 1, lines + to + 1);
    } else if (to < from) {
        std::rotate(lines + to, lines + from, lines + from + 1);
    }
}

void IngredientList::Clear() {
    m_block.reset();
    m_count = 0;
    m_lineRoom = 0;
    m_textBytes = 0;
    m_textRoom = 0;
}

void IngredientList::Rebuild(std::size_t index, const IngredientView* line) {
    // Summed first so the rebuilt list allocates once.
    std::size_t textBytes = line != nullptr ? StoredSize(*line) : 0;
    for (std::size_t i = 0; i < m_count; ++i) {
        textBytes += i != index ? StoredSize((*this)[i]) : 0;
    }
    // The new list is built while this one is intact, so a line whose views point into this block
    // stays readable until the final move.
    IngredientList rebuilt;
    rebuilt.Reserve(m_count, textBytes);
    for (std::size_t i = 0; i < m_count; ++i) {
        // The line at index is dropped or replaced; an index at or past the count drops nothing
        // and adds nothing.
        if (i != index) {
            rebuilt.Append((*this)[i]);
        } else if (line != nullptr) {
            rebuilt.Append(*line);
        }
    }
    *this = std::move(rebuilt);
}

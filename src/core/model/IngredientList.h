// A recipe's ingredient lines kept flat: one text block and a small record per line.
#pragma once

#include "core/model/IngredientView.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

// The ingredient lines of a recipe. A large book holds a million lines, so
// they are not objects of their own: the texts of all lines sit in one block
// (each text after its length), and each line keeps only where its texts
// start and its food link. Lines are read as IngredientView views, which stay
// valid until the list changes.
class IngredientList {
public:
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = IngredientView;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = IngredientView;

        const_iterator() = default;
        const_iterator(const IngredientList* list, std::size_t index) : m_list(list), m_index(index) {}

        IngredientView operator*() const { return (*m_list)[m_index]; }
        const_iterator& operator++() {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++m_index;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }

    private:
        const IngredientList* m_list = nullptr;
        std::size_t m_index = 0;
    };

    IngredientList() = default;
    IngredientList(const IngredientList& other);
    IngredientList& operator=(const IngredientList& other);
    IngredientList(IngredientList&& other) noexcept;
    IngredientList& operator=(IngredientList&& other) noexcept;
    ~IngredientList() = default;

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    IngredientView operator[](std::size_t index) const;
    IngredientView front() const { return (*this)[0]; }
    IngredientView back() const { return (*this)[m_count - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_count}; }

    // Room for count more lines of about textBytes more text, so lines read
    // from a file are allocated once.
    void Reserve(std::size_t count, std::size_t textBytes);
    // Gives back the room reserved but not used.
    void Fit();
    // The bytes the lines' texts take.
    std::size_t TextBytes() const { return m_textBytes; }

    void Insert(std::size_t position, const IngredientView& line);
    void Append(const IngredientView& line) { Insert(m_count, line); }
    void Replace(std::size_t index, const IngredientView& line);
    void SetLink(std::size_t index, std::int32_t link) { Lines()[index].link = link; }
    void Remove(std::size_t index);
    void Move(std::size_t from, std::size_t to);
    void Clear();

private:
    struct Line {
        std::uint32_t offset;
        std::int32_t link;
    };

    Line* Lines() const { return reinterpret_cast<Line*>(m_block.get()); }
    char* Text() const { return m_block.get() + std::size_t{m_lineRoom} * sizeof(Line); }
    // Moves everything to a block of the given room and hands back the old
    // one, so a line looking into it can still be read.
    std::unique_ptr<char[]> Regrow(std::size_t lineRoom, std::size_t textRoom);
    // Makes room for one more line of the given text bytes; the old block,
    // if it moved, for the caller to keep until the line is written.
    std::unique_ptr<char[]> MakeRoom(std::size_t textBytes);
    // The three texts of a line after the texts; returns where they start.
    std::uint32_t AppendTexts(const IngredientView& line);
    // The list again, in a block of its own size, with the line at index
    // replaced by line, or left out when line is null.
    void Rebuild(std::size_t index, const IngredientView* line);

    // One allocation per recipe: the line records, then the texts of all
    // lines, each after its length.
    std::unique_ptr<char[]> m_block;
    std::uint32_t m_count = 0;
    std::uint32_t m_lineRoom = 0;
    std::uint32_t m_textBytes = 0;
    std::uint32_t m_textRoom = 0;
};

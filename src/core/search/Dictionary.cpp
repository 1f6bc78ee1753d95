// Indexing and looking up words: tokens, quoted phrases, stop words and partial matches.
#include "core/search/Dictionary.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_set>

namespace Tovik {

namespace {

constexpr std::string_view kStopText = "AND FOR ALL ONLY FROM WILL THE ITEM WITHOUT ADD";
constexpr std::string_view kStrippedCharacters = ",()%\"/";
constexpr std::array<bool, 256> kStripped = [] {
    std::array<bool, 256> table{};
    for (const char c : kStrippedCharacters) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

} // namespace

std::string Dictionary::Upper(std::string_view text) {
    std::string upper(text);
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const auto c = static_cast<unsigned char>(upper[i]);
        if (c < 0x80) {
            upper[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
            continue;
        }
        // The books' text was Windows-1252 once, upper-cased accents and all,
        // so crème and CRÈME must meet. U+00E0 to U+00FE (less U+00F7, the
        // division sign) are C3 A0 to C3 BE; their capitals are 0x20 lower in
        // the second byte, so the length never changes.
        if (c == 0xC3 && i + 1 < upper.size()) {
            const auto next = static_cast<unsigned char>(upper[i + 1]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) {
                upper[i + 1] = static_cast<char>(next - 0x20);
            }
            ++i;
        }
    }
    return upper;
}

bool Dictionary::NextToken(std::string_view text, std::size_t& position, std::string& token) {
    while (position < text.size()) {
        const char c = text[position];
        if (c == ' ') {
            ++position;
            continue;
        }
        if (c == '"') {
            const std::size_t closing = text.find('"', position + 1);
            if (closing == std::string_view::npos) {
                ++position;
                continue;
            }
            token.assign(text.substr(position + 1, closing - position - 1));
            position = closing + 1;
            return true;
        }
        const std::size_t end = std::min(text.find(' ', position), text.size());
        token.assign(text.substr(position, end - position));
        position = end < text.size() ? end + 1 : end;
        return true;
    }
    return false;
}

bool Dictionary::AcceptWord(std::string& word) {
    // Building the recipe index tests every word of every recipe here, so the
    // common case (nothing to strip) costs one pass and no erase.
    const auto stripped = [](char c) { return kStripped[static_cast<unsigned char>(c)]; };
    if (std::any_of(word.begin(), word.end(), stripped)) {
        std::erase_if(word, stripped);
    }
    return word.size() > 2 && (word.size() > kStopText.size() || kStopText.find(word) == std::string_view::npos);
}

template <typename Add>
void Dictionary::AddTokens(std::string_view text, Add add) {
    const std::string upper = Upper(text);
    std::size_t position = 0;
    std::string token;
    while (NextToken(upper, position, token)) {
        if (AcceptWord(token) && !token.empty()) {
            add(token);
        }
    }
}

void Dictionary::AddText(std::string_view text, Object object) {
    AddTokens(text, [this, object](const std::string& word) { AddWord(word, object); });
}

void Dictionary::AddDistinctText(std::string_view text, Object object) {
    AddTokens(text, [this, object](const std::string& word) {
        ObjectList& objects = m_buckets[word.front()][word];
        // The object's words all arrive in this one call, so an object already
        // listed for the word is the list's last one.
        if (objects.empty() || objects.back() != object) {
            objects.push_back(object);
        }
    });
}

void Dictionary::AddWord(const std::string& word, Object object) {
    if (word.empty()) {
        return;
    }
    Bucket& bucket = m_buckets[word.front()];
    const auto found = bucket.find(word);
    if (found != bucket.end()) {
        found->second.push_back(object);
        return;
    }
    bucket.emplace(word, ObjectList{object});
}

void Dictionary::Lookup(const std::string& word, ObjectList& results, bool partial) {
    if (word.empty()) {
        return;
    }
    const auto bucket = m_buckets.find(word.front());
    if (bucket == m_buckets.end()) {
        return;
    }
    if (!partial) {
        const auto found = bucket->second.find(word);
        if (found != bucket->second.end()) {
            results.insert(results.end(), found->second.begin(), found->second.end());
        }
        return;
    }
    const std::size_t count = bucket->second.size();
    std::size_t index = 0;
    for (const auto& [indexed, objects] : bucket->second) {
        OnProgress(index++, count);
        if (indexed.find(word) != std::string::npos) {
            results.insert(results.end(), objects.begin(), objects.end());
        }
    }
}

void Dictionary::KeepCommon(ObjectList& results, const ObjectList& found) {
    // Owners that add their objects in ascending order (the recipe index adds
    // ordinals) get lists that are sorted already; a merge then beats hashing
    // a hundred thousand entries by an order of magnitude.
    const std::less<Object> before;
    if (std::is_sorted(found.begin(), found.end(), before) && std::is_sorted(results.begin(), results.end(), before)) {
        auto next = found.begin();
        std::erase_if(results, [&](Object object) {
            next = std::lower_bound(next, found.end(), object, before);
            return next == found.end() || *next != object;
        });
        return;
    }
    const std::unordered_set<Object> present(found.begin(), found.end());
    std::erase_if(results, [&present](Object object) { return !present.contains(object); });
}

void Dictionary::Search(std::string_view text, bool all, ObjectList& results, bool partial) {
    const std::string upper = Upper(text);
    std::size_t position = 0;
    std::string token;
    bool first = true;
    while (NextToken(upper, position, token)) {
        if (!AcceptWord(token)) {
            continue;
        }
        ObjectList found;
        Lookup(token, found, partial);
        if (!all) {
            results.insert(results.end(), found.begin(), found.end());
            continue;
        }
        if (first) {
            results = std::move(found);
            first = false;
        } else if (!found.empty()) {
            KeepCommon(results, found);
        } else {
            results.clear();
        }
        if (results.empty()) {
            return;
        }
    }
}

std::size_t Dictionary::WordCount() const {
    std::size_t count = 0;
    for (const auto& [first, bucket] : m_buckets) {
        count += bucket.size();
    }
    return count;
}

std::size_t Dictionary::MemoryUsed() const {
    // A red-black tree node holds three pointers and a colour beside its value.
    constexpr std::size_t kNodeOverhead = 4 * sizeof(void*);
    std::size_t bytes = sizeof(*this);
    for (const auto& [first, bucket] : m_buckets) {
        bytes += kNodeOverhead + sizeof(first) + sizeof(bucket);
        for (const auto& [word, objects] : bucket) {
            bytes += kNodeOverhead + sizeof(word) + sizeof(objects) + objects.capacity() * sizeof(Object);
            bytes += word.capacity() > 15 ? word.capacity() + 1 : 0;
        }
    }
    return bytes;
}

} // namespace Tovik

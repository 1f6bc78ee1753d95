// Reading the object stream: numbers, narrow and wide strings, counts, class tags and objects by reference.
#include "core/model/ArchiveReader.h"

#include "core/model/ArchiveClass.h"
#include "core/model/CObject.h"
#include "core/platform/TextCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// This word means the real tag follows as a dword. Any other word carries an index in its low 15
// bits and the class flag in its top bit.
constexpr std::uint16_t kBigTag = 0x7FFF;
// ReadTag turns this word into index 0x7FFF with the class bit. ReadClass tests the word itself to
// recognise a new descriptor.
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint32_t kClassBit = 0x80000000;
// This word can only follow a 0xFF length byte. It marks a UTF-16 string whose length in units
// comes next.
constexpr std::uint16_t kWideStringMark = 0xFFFE;
constexpr std::size_t kMaxClassName = 63;
// A slot of an object read into its owner's storage, with the entry of its class.
constexpr std::uint32_t kFlatSlot = 0x80000000;
// AddSlot refuses to go past one below this value, so the index counter cannot wrap back to 0, the
// null tag.
constexpr std::uint32_t kNoIndex = 0xFFFFFFFF;

// What a reference to an object read into its owner's storage gets: an
// address no reader takes for an object of its own class.
class FlatObject final : public CObject {
public:
    const ArchiveClass& RuntimeClass() const override { return s_class; }
    void Store(ArchiveWriter&) const override {}
    void Load(ArchiveReader&) override {}

    static const ArchiveClass s_class;
};

const ArchiveClass FlatObject::s_class("", nullptr, nullptr);
// This is the one shared address that every reference to a flat slot resolves to. The real class
// is still checked against the required one. A dynamic_cast of this address to a model class gives
// null in ReadReference.
FlatObject g_flatObject;

} // namespace

ArchiveReader::ArchiveReader(std::istream& in) : ArchiveReader(in, Context()) {}

// An empty entry goes in first, so real entries count from 1, like object indices, where tag 0
// means null.
ArchiveReader::ArchiveReader(std::istream& in, Context context) : m_in(in), m_context(context) {
    m_entries.emplace_back();
}

ArchiveReader::~ArchiveReader() = default;

void ArchiveReader::Register(const ArchiveClass& cls) {
    m_registered.push_back(&cls);
}

// m_failed is set before the throw, so every later read throws again even if a caller catches this
// error and carries on.
void ArchiveReader::Fail(ArchiveError::Kind kind, const std::string& what) {
    m_failed = true;
    throw ArchiveError(kind, what);
}

// Makes at least `needed` (at most the buffer size) unread bytes available.
void ArchiveReader::Fill(std::size_t needed) {
    if (m_failed) {
        throw ArchiveError(ArchiveError::Kind::EndOfFile, "the archive was already found damaged");
    }
    // Unread bytes move to the front to free the whole tail for the stream. For example, 2 bytes
    // left at the end of the buffer end up at 0 and 2, with the rest of the buffer free.
    const std::size_t left = m_end - m_pos;
    std::memmove(m_buffer.data(), m_buffer.data() + m_pos, left);
    m_pos = 0;
    m_end = left;
    // Reading repeats until enough bytes are there, or the stream has failed or reached its end.
    while (m_end < needed && m_in) {
        m_in.read(m_buffer.data() + m_end, static_cast<std::streamsize>(kBufferSize - m_end));
        m_end += static_cast<std::size_t>(m_in.gcount());
    }
    if (m_end < needed) {
        Fail(ArchiveError::Kind::EndOfFile, "unexpected end of file");
    }
}

std::uint8_t ArchiveReader::ReadByte() {
    // Testing m_failed sends a failed reader into Fill, which throws even when bytes are still
    // buffered.
    if (m_end - m_pos < 1 || m_failed) {
        Fill(1);
    }
    return static_cast<std::uint8_t>(m_buffer[m_pos++]);
}

std::uint16_t ArchiveReader::ReadWord() {
    if (m_end - m_pos < 2 || m_failed) {
        Fill(2);
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_buffer.data() + m_pos);
    m_pos += 2;
    // The value is little-endian: bytes 34 12 give 0x1234.
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::uint32_t ArchiveReader::ReadDword() {
    if (m_end - m_pos < 4 || m_failed) {
        Fill(4);
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_buffer.data() + m_pos);
    m_pos += 4;
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

double ArchiveReader::ReadDouble() {
    // The low dword comes first, then the high one. The 64 bits are taken as the double's bit
    // pattern.
    const std::uint64_t low = ReadDword();
    const std::uint64_t high = ReadDword();
    return std::bit_cast<double>(low | (high << 32));
}

// Each round takes only what is buffered, then refills at least one byte. A count longer than the
// rest of the file appends what exists and then fails with EndOfFile.
void ArchiveReader::ReadRaw(std::uint64_t count, std::string& out) {
    while (count > 0) {
        if (m_end == m_pos || m_failed) {
            Fill(1);
        }
        const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(count, m_end - m_pos));
        out.append(m_buffer.data() + m_pos, take);
        m_pos += take;
        count -= take;
    }
}

void ArchiveReader::Skip(std::uint64_t count) {
    while (count > 0) {
        if (m_end == m_pos || m_failed) {
            Fill(1);
        }
        const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(count, m_end - m_pos));
        m_pos += take;
        count -= take;
    }
}

// A length is one byte below 0xFF, else 0xFF and a word below 0xFFFF, else a dword on top of that.
// For example, 300 is FF 2C 01.
std::uint64_t ArchiveReader::ReadLength() {
    const std::uint8_t byte = ReadByte();
    if (byte < 0xFF) {
        return byte;
    }
    const std::uint16_t word = ReadWord();
    if (word < 0xFFFF) {
        return word;
    }
    return ReadDword();
}

std::string ArchiveReader::ReadWide(std::uint64_t units) {
    std::u16string wide;
    // All units are gathered first and converted in one call, so pairs of units that form one
    // character stay together.
    for (std::uint64_t i = 0; i < units; ++i) {
        wide.push_back(static_cast<char16_t>(ReadWord()));
    }
    return TextCodec::Utf16ToUtf8(wide);
}

std::string ArchiveReader::ReadString() {
    std::string text;
    ReadString(text);
    return text;
}

void ArchiveReader::ReadString(std::string& out) {
    std::uint64_t length = ReadByte();
    if (length == 0xFF) {
        length = ReadWord();
        // After 0xFF, the word 0xFFFE can only be the wide mark. That is why the writer gives an
        // 8-bit length of exactly 0xFFFE the dword form.
        if (length == kWideStringMark) {
            out = ReadWide(ReadLength());
            return;
        }
        if (length == 0xFFFF) {
            length = ReadDword();
        }
    }
    // m_failed keeps a failed reader off this fast path, so it throws in ReadRaw.
    if (length <= m_end - m_pos && !m_failed) {
        // Nearly every string lies whole in the buffer: one copy, no growing.
        out.assign(m_buffer.data() + m_pos, static_cast<std::size_t>(length));
        m_pos += static_cast<std::size_t>(length);
    } else {
        // Room for what one buffer can hold at once; a damaged length costs no more.
        out.clear();
        out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(length, kBufferSize)));
        ReadRaw(length, out);
    }
    // All-ASCII bytes are the same in both encodings, so only other text is converted. Every
    // caller gets UTF-8.
    if (!TextCodec::IsAscii(out)) {
        out = TextCodec::Windows1252ToUtf8(out);
    }
}

std::uint32_t ArchiveReader::ReadCount() {
    const std::uint16_t word = ReadWord();
    // For example, 70000 is written as FF FF 70 11 01 00.
    return word < 0xFFFF ? word : ReadDword();
}

std::vector<std::string> ArchiveReader::ReadStringArray() {
    std::vector<std::string> strings;
    const std::uint32_t count = ReadCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        strings.push_back(ReadString());
    }
    return strings;
}

// Word 0x8003 gives 0x80000003, a class with index 3. Word 0x0005 refers to index 5. Word 0x7FFF
// means the whole tag follows as a dword, carrying its own class bit.
std::uint32_t ArchiveReader::ReadTag(std::uint16_t& word) {
    word = ReadWord();
    if (word == kBigTag) {
        return ReadDword();
    }
    return (word & 0x7FFFu) | ((word & 0x8000u) != 0 ? kClassBit : 0u);
}

// After the 0xFFFF tag come the schema word, the name's length as a word and the name's bytes
// without a terminator.
ArchiveReader::ClassSlot ArchiveReader::ReadClassDescriptor() {
    const std::uint16_t schema = ReadWord();
    const std::uint16_t nameLength = ReadWord();
    // A longer name is refused before any of its bytes are read.
    if (nameLength > kMaxClassName) {
        Fail(ArchiveError::Kind::BadClass, "class name too long");
    }
    std::string name;
    ReadRaw(nameLength, name);
    const auto found = std::find_if(m_registered.begin(), m_registered.end(),
                                    [&name](const ArchiveClass* cls) { return cls->Name() == name; });
    if (found == m_registered.end()) {
        Fail(ArchiveError::Kind::BadClass, "unknown class \"" + name + "\"");
    }
    const ArchiveClass& cls = **found;
    // Only a versionable class may carry another schema. Its Load gets the stored one through
    // GetObjectSchema.
    if (schema != cls.Schema() && !cls.Versionable()) {
        Fail(ArchiveError::Kind::BadSchema, "unsupported schema of class \"" + name + "\"");
    }
    // The class gets an entry with no object and takes the next index. Later tags name the class
    // by that index. A reference to that index as an object finds no object and fails.
    const std::uint32_t entry = AddEntry({&cls, nullptr});
    const ClassSlot slot{AddSlot(entry), entry, schema};
    m_classSlots.push_back(slot);
    return slot;
}

// The tag's class: a new descriptor or a class read before. A stream holds
// a handful of classes, so the list is searched rather than the slots.
ArchiveReader::ClassSlot ArchiveReader::ReadClass(std::uint32_t tag, std::uint16_t word) {
    if (word == kNewClassTag) {
        return ReadClassDescriptor();
    }
    // Only classes are searched, so a tag whose index names an object or nothing fails.
    const std::uint32_t index = tag & ~kClassBit;
    for (const ClassSlot& slot : m_classSlots) {
        if (slot.index == index) {
            return slot;
        }
    }
    Fail(ArchiveError::Kind::BadIndex, "class index out of range");
}

std::uint32_t ArchiveReader::AddEntry(Entry entry) {
    m_entries.push_back(entry);
    return static_cast<std::uint32_t>(m_entries.size() - 1);
}

// Lines read into their recipe one after another share one run.
std::uint32_t ArchiveReader::AddSlot(std::uint32_t slot) {
    if (m_nextIndex == kNoIndex) {
        Fail(ArchiveError::Kind::BadIndex, "too many objects");
    }
    const std::uint32_t index = m_nextIndex++;
    // A flat slot continues the last run only when that run is the same class's flat slot. For
    // example, lines at 10, 11 and 12 of entry 4 share the run {10, flat|4}.
    const bool continues = (slot & kFlatSlot) != 0 && !m_runs.empty() && m_runs.back().slot == slot;
    if (!continues) {
        m_runs.push_back({index, slot});
    }
    return index;
}

// Every object and class has a run of its own, so a run that starts before
// the index covers it only when it is a run of lines.
ArchiveReader::Entry ArchiveReader::SlotEntry(std::uint32_t index) const {
    // Runs are pushed in index order. upper_bound finds the first run starting after the index,
    // and the run before it holds the index. Callers pass an index from 1 up to below m_nextIndex,
    // and the first run starts at 1, so that run exists.
    const auto after = std::upper_bound(m_runs.begin(), m_runs.end(), index,
                                        [](std::uint32_t wanted, const Run& run) { return wanted < run.first; });
    const Run& run = *std::prev(after);
    if ((run.slot & kFlatSlot) != 0) {
        return {m_entries[run.slot & ~kFlatSlot].cls, &g_flatObject};
    }
    return run.first == index ? m_entries[run.slot] : Entry();
}

// A reference to an object read before, of the required class.
CObject* ArchiveReader::ReadReferenceTo(std::uint32_t tag, const ArchiveClass* required) {
    // Only indices already handed out can be referenced, so a forward reference fails.
    if (tag >= m_nextIndex) {
        Fail(ArchiveError::Kind::BadIndex, "object index out of range");
    }
    const Entry entry = SlotEntry(tag);
    // A class slot has no object, and neither does an object whose Load threw, so neither can be
    // referenced.
    if (entry.object == nullptr) {
        Fail(ArchiveError::Kind::BadIndex, "object index out of range");
    }
    // IsDerivedFrom walks the base chain, so an object of a derived class meets a base
    // requirement.
    if (required != nullptr && !entry.cls->IsDerivedFrom(*required)) {
        Fail(ArchiveError::Kind::BadClass, "object of the wrong class");
    }
    return entry.object;
}

// The class of a new object's tag, which must be of the required class.
ArchiveReader::ClassSlot ArchiveReader::ReadNewObjectClass(std::uint32_t tag, std::uint16_t word,
                                                           const ArchiveClass* required) {
    const ClassSlot slot = ReadClass(tag, word);
    if (required != nullptr && !m_entries[slot.entry].cls->IsDerivedFrom(*required)) {
        Fail(ArchiveError::Kind::BadClass, "object of the wrong class");
    }
    return slot;
}

bool ArchiveReader::ReadFlatObject(const ArchiveClass& cls) {
    std::uint16_t word = 0;
    const std::uint32_t tag = ReadTag(word);
    if ((tag & kClassBit) == 0) {
        if (tag != 0) {
            // A reference is checked against cls, but its address is not used.
            ReadReferenceTo(tag, &cls);
        }
        return false;
    }
    const ClassSlot classSlot = ReadNewObjectClass(tag, word, &cls);
    // The line uses up one index, like WriteFlatObject's increment on the writing side, so both
    // sides number the same.
    AddSlot(kFlatSlot | classSlot.entry);
    m_pendingSchema = classSlot.schema;
    return true;
}

ArchiveReader::Object ArchiveReader::ReadObject(const ArchiveClass* required) {
    std::uint16_t word = 0;
    const std::uint32_t tag = ReadTag(word);
    if ((tag & kClassBit) == 0) {
        if (tag == 0) {
            return {};
        }
        return {nullptr, ReadReferenceTo(tag, required)};
    }
    const ClassSlot classSlot = ReadNewObjectClass(tag, word, required);
    const ArchiveClass* cls = m_entries[classSlot.entry].cls;
    // A class without a factory yields null and is refused.
    std::unique_ptr<CObject> object = cls->Create();
    if (object == nullptr) {
        Fail(ArchiveError::Kind::BadClass, "abstract class in the stream");
    }
    // The entry and the index are taken before Load runs. Objects read inside it that refer back
    // to this one therefore find it.
    const std::uint32_t entry = AddEntry({cls, object.get()});
    AddSlot(entry);
    m_pendingSchema = classSlot.schema;
    try {
        object->Load(*this);
    } catch (...) {
        // The object dies here; its slot must never be handed out again.
        m_entries[entry] = Entry();
        m_failed = true;
        throw;
    }
    // The schema is cleared after Load, so asking for it outside an object's Load gives -1.
    m_pendingSchema = -1;
    CObject* address = object.get();
    return {std::move(object), address};
}

// A Load must ask for its schema before it reads any nested object, because each nested read
// replaces the pending value.
int ArchiveReader::GetObjectSchema() {
    const int schema = m_pendingSchema;
    m_pendingSchema = -1;
    return schema;
}

// Parked objects live until the reader ends, so later references to their addresses stay valid.
// IsParked lets ReadReference turn such references into null.
void ArchiveReader::Park(std::unique_ptr<CObject> object) {
    m_parked.push_back(std::move(object));
}

bool ArchiveReader::IsParked(const CObject* object) const {
    return std::any_of(m_parked.begin(), m_parked.end(),
                       [object](const auto& parked) { return parked.get() == object; });
}

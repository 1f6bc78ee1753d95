// A stored class of one text for tests of the object archive itself.
#pragma once

#include "core/model/ArchiveClass.h"
#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/CObject.h"

#include <memory>
#include <string>

// An object of one text field, stored as "CNote": small enough that a test
// can write thousands, and of no class the program itself reads.
class ArchiveNote : public CObject {
public:
    static inline const ArchiveClass s_class{"CNote", nullptr,
                                             [] { return std::unique_ptr<CObject>(std::make_unique<ArchiveNote>()); }};

    ArchiveNote() = default;
    explicit ArchiveNote(std::string text) : m_text(std::move(text)) {}

    const ArchiveClass& RuntimeClass() const override { return s_class; }
    void Store(ArchiveWriter& archive) const override { archive.WriteString(m_text); }
    void Load(ArchiveReader& archive) override {
        archive.GetObjectSchema();
        m_text = archive.ReadString();
    }

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

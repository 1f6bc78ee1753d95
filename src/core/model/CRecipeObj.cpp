// The shared part of the book's nodes: texts, pictures, merging with a partner, and the archive.
#include "core/model/CRecipeObj.h"

#include "core/model/ArchiveClass.h"
#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/TextCompare.h"

#include <algorithm>
#include <system_error>

namespace {

// Blank line, the merge mark, blank line, each line ended by CRLF.
constexpr const char* kMergedSeparator = "\r\n\r\n=== MERGED INFO ===\r\n\r\n";

} // namespace

const ArchiveClass CRecipeObj::s_class("CRecipeObj", nullptr, nullptr);

CRecipeObj::CRecipeObj(std::string title) : m_title(std::move(title)) {}

CRecipeObj::~CRecipeObj() {
    // The partner's link is cleared only while it still points back here, so a partner that has
    // since linked elsewhere keeps its link.
    if (m_mergePartner != nullptr && m_mergePartner->m_mergePartner == this) {
        m_mergePartner->m_mergePartner = nullptr;
    }
}

void CRecipeObj::SetTouching(std::string& field, const std::string& value) {
    // Equal values leave the change counters untouched, so re-entering the same title is not a
    // change for synchronisation.
    if (field == value) {
        return;
    }
    Touch();
    field = value;
}

const std::vector<RecipeImage>& CRecipeObj::Pictures() const {
    // Nodes without pictures share this empty list instead of allocating one each.
    static const std::vector<RecipeImage> kNone;
    return m_pictures != nullptr ? *m_pictures : kNone;
}

std::vector<RecipeImage>& CRecipeObj::HeldPictures() {
    // Created on first need, so only nodes that gain a picture carry the vector.
    if (m_pictures == nullptr) {
        m_pictures = std::make_unique<std::vector<RecipeImage>>();
    }
    return *m_pictures;
}

std::vector<RecipeImage> CRecipeObj::TakePictures() {
    std::vector<RecipeImage> pictures = std::move(HeldPictures());
    // HeldPictures may have made an empty vector just to move from; reset returns the node to
    // holding none.
    m_pictures.reset();
    return pictures;
}

void CRecipeObj::ReplacePictures(std::vector<RecipeImage> pictures) {
    m_pictures = pictures.empty() ? nullptr : std::make_unique<std::vector<RecipeImage>>(std::move(pictures));
}

std::vector<std::string> CRecipeObj::ShownPicturePaths() const {
    std::vector<std::string> paths;
    for (const RecipeImage& picture : Pictures()) {
        if (picture.Shown()) {
            paths.push_back(picture.Path());
        }
    }
    return paths;
}

std::vector<std::pair<std::string, bool>> CRecipeObj::PictureList() const {
    std::vector<std::pair<std::string, bool>> list;
    for (const RecipeImage& picture : Pictures()) {
        list.emplace_back(picture.Path(), picture.Shown());
    }
    return list;
}

void CRecipeObj::SetPictures(const std::vector<std::string>& paths, const std::vector<bool>& shown) {
    std::vector<RecipeImage> kept;
    std::vector<RecipeImage> old = TakePictures();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // A path without a flag is hidden here.
        const bool isShown = i < shown.size() && shown[i];
        // Old entries are matched by path and erased once used, so a path listed twice reuses the
        // old entry only the first time. Old a, b with paths b, c and flags true gives b kept and
        // shown, c new and hidden, and a dropped with the rest of old.
        const auto existing = std::find_if(old.begin(), old.end(),
                                           [&](const RecipeImage& picture) { return picture.Path() == paths[i]; });
        if (existing != old.end()) {
            existing->SetShown(isShown);
            kept.push_back(std::move(*existing));
            old.erase(existing);
        } else {
            kept.emplace_back(paths[i], isShown);
        }
    }
    ReplacePictures(std::move(kept));
}

void CRecipeObj::LinkPartner(CRecipeObj& partner) {
    // Only this node's link is checked; a link the partner already had is overwritten.
    if (m_mergePartner != nullptr) {
        return;
    }
    m_mergePartner = &partner;
    partner.m_mergePartner = this;
}

void CRecipeObj::MergeText(std::string& own, const std::string& partner) {
    // Texts equal apart from case stay as they are, and an empty own text takes the partner's with
    // no mark and no merged flag; own "Bake" and partner "Fry" give "Bake", the separator, then
    // "Fry".
    if (EqualsNoCase(own, partner)) {
        return;
    }
    if (own.empty()) {
        own = partner;
        return;
    }
    own += kMergedSeparator + partner;
    m_merged = true;
}

void CRecipeObj::MergeFromPartner(MergeMode mode) {
    CRecipeObj* partner = m_mergePartner;
    if (partner == nullptr) {
        return;
    }
    if (mode == MergeMode::Replace) {
        m_title = partner->m_title;
        m_text = partner->m_text;
    } else {
        if (!EqualsNoCase(m_title, partner->m_title)) {
            m_title += " \\ " + partner->m_title;
            m_merged = true;
        }
        MergeText(m_text, partner->m_text);
    }
    // Unlinks both sides, the partner only while it still points here, so a link is merged at most
    // once.
    if (partner->m_mergePartner == this) {
        partner->m_mergePartner = nullptr;
    }
    m_mergePartner = nullptr;
    Sync().Settle();
}

void CRecipeObj::StoreShared(ArchiveWriter& archive) const {
    // This order is what LoadShared reads for schema 400 and above.
    archive.WriteString(m_title);
    archive.WriteString(m_text);
    archive.WriteInt(m_icon);
    archive.WriteInt(static_cast<std::int32_t>(Pictures().size()));
    for (const RecipeImage& picture : Pictures()) {
        picture.Store(archive);
    }
    archive.WriteInt(static_cast<std::int32_t>(m_id));
    archive.WriteInt(static_cast<std::int32_t>(Sync().current));
    archive.WriteInt(static_cast<std::int32_t>(Sync().synchronised));
}

int CRecipeObj::LoadShared(ArchiveReader& archive) {
    const int schema = archive.GetObjectSchema();
    // Kept so LoadedSchema reports which version of the class the file held.
    m_loadedSchema = schema;
    m_title = archive.ReadString();
    m_text = archive.ReadString();
    // Schema below 200 holds only title and text; 200 adds icon and pictures, 250 an id that is
    // read and dropped (only above 250 is it kept), and 300 the two change counters.
    if (schema < 200) {
        return schema;
    }
    m_icon = archive.ReadInt();
    LoadPictures(archive, schema);
    if (schema >= 250) {
        const auto id = static_cast<std::uint32_t>(archive.ReadInt());
        if (schema > 250) {
            m_id = id;
        }
    }
    if (schema >= 300) {
        Sync().current = archive.ReadDword();
        Sync().synchronised = archive.ReadDword();
    }
    return schema;
}

void CRecipeObj::LoadPictures(ArchiveReader& archive, int schema) {
    if (schema < 400) {
        LoadPictureFiles(archive);
        return;
    }
    const std::int32_t count = archive.ReadInt();
    if (count <= 0) {
        return;
    }
    // One folder serves every picture of the node; an entry for which Load gives nothing is
    // skipped, so the list may end shorter than the count.
    const std::filesystem::path folder = RecipeImage::TemporaryFolder();
    for (std::int32_t i = 0; i < count; ++i) {
        if (auto picture = RecipeImage::Load(archive, folder)) {
            HeldPictures().push_back(std::move(*picture));
        }
    }
}

// Older books only named picture files: the paths, then their shown flags.
// A path without a flag is shown, as those versions showed every picture.
void CRecipeObj::LoadPictureFiles(ArchiveReader& archive) {
    const std::vector<std::string> paths = archive.ReadStringArray();
    const std::int32_t count = archive.ReadInt();
    std::vector<bool> shown;
    for (std::int32_t i = 0; i < count; ++i) {
        // No reserve: the count comes from the file, and a damaged one would
        // ask for gigabytes before the reads below run out of bytes.
        // NOLINTNEXTLINE(performance-inefficient-vector-operation)
        shown.push_back(archive.ReadInt() != 0);
    }
    // Flags beyond the paths are read and dropped: paths a, b, c with flags 0, 1 give a hidden, b
    // shown and c shown.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        HeldPictures().emplace_back(paths[i], i >= shown.size() || shown[i]);
    }
}

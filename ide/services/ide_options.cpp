// The three save flags share one profile value, "AllOptions", whose bit 0 is always set: a
// value of 0 is what a missing entry reads as, so a stored 1 ("all off") stays apart from it.
#include "ide_options.h"

namespace {

// Load and Save carry the options between the profile and the members under the same section and
// entry names, so a name must change in both. Sizes and folders are entries of their own, where 0
// or empty text takes a default, while the save flags travel as bits of one number. The bit values
// are the stored format: renumbering them would misread existing profiles.
constexpr int kStoredBit = 1;
constexpr int kAutoReloadBit = 2;
constexpr int kPromptBeforeSaveBit = 4;
constexpr int kSaveBeforeToolsBit = 8;

int size_or_default(int stored)
{
    return stored == 0 ? 4 : stored;
}

std::string folder_or_default(std::string stored, const std::string& default_dir)
{
    return stored.empty() ? default_dir : stored;
}

}  // namespace

void CIdeOptions::Load(Profile& profile, const std::string& default_include_dir,
                       const std::string& default_lib_dir)
{
    m_nIndentSize = size_or_default(profile.GetInt("Options", "Indent size", 0));
    m_nTabSize = size_or_default(profile.GetInt("Options", "Tab size", 0));
    m_strIncludeDir =
        folder_or_default(profile.GetString("Directories", "Include", ""), default_include_dir);
    m_strLibDir = folder_or_default(profile.GetString("Directories", "Libs", ""), default_lib_dir);
    int flags = profile.GetInt("Options", "AllOptions", 0);
    // A stored 5 (1 + 4) turns prompting on and the other two off; 0 leaves all three as they
    // were.
    if (flags != 0) {
        m_bAutoReload = (flags & kAutoReloadBit) != 0;
        m_bPromptBeforeSave = (flags & kPromptBeforeSaveBit) != 0;
        m_bSaveBeforeTools = (flags & kSaveBeforeToolsBit) != 0;
    }
}

bool CIdeOptions::Save(Profile& profile) const
{
    int flags = kStoredBit | (m_bAutoReload ? kAutoReloadBit : 0) |
                (m_bPromptBeforeSave ? kPromptBeforeSaveBit : 0) |
                (m_bSaveBeforeTools ? kSaveBeforeToolsBit : 0);
    // `&=` still evaluates its right side after a failure, so the remaining entries are tried too.
    bool written = profile.WriteInt("Options", "AllOptions", flags);
    written &= profile.WriteString("Directories", "Include", m_strIncludeDir);
    written &= profile.WriteString("Directories", "Libs", m_strLibDir);
    written &= profile.WriteInt("Options", "Tab size", m_nTabSize);
    written &= profile.WriteInt("Options", "Indent size", m_nIndentSize);
    return written;
}

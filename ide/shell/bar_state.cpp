/*
 * Turns a saved window layout into two profile strings and back: the state bytes become Base64
 * text, the bar names one semicolon-separated list. Loading decodes without judging the result;
 * VerifyBarState then checks the names against the bars that exist, so it belongs between loading
 * and restoring.
 */
#include "bar_state.h"

#include <algorithm>

namespace {

constexpr char kNameSeparator = ';';

std::string join_names(const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty())
            joined += kNameSeparator;
        joined += name;
    }
    return joined;
}

std::vector<std::string> split_names(const std::string& joined)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    // For "a;b" the start goes 0, 2, 4 and the loop ends past length 3. An empty string gives no
    // names at all, not one empty name.
    while (start <= joined.size() && !joined.empty()) {
        std::size_t end = joined.find(kNameSeparator, start);
        if (end == std::string::npos)
            end = joined.size();
        names.push_back(joined.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

}  // namespace

void SaveBarState(Profile& profile, const SavedBarState& saved)
{
    profile.WriteString(kBarStateSection, "State", saved.state.toBase64().toStdString());
    profile.WriteString(kBarStateSection, "Bars", join_names(saved.bars));
}

std::optional<SavedBarState> LoadBarState(Profile& profile)
{
    const std::string state = profile.GetString(kBarStateSection, "State", "");
    if (state.empty())
        return std::nullopt;
    SavedBarState saved;
    saved.state = QByteArray::fromBase64(QByteArray::fromStdString(state));
    saved.bars = split_names(profile.GetString(kBarStateSection, "Bars", ""));
    return saved;
}

bool VerifyBarState(const SavedBarState& saved, const std::vector<std::string>& existing)
{
    if (saved.state.isEmpty())
        return false;
    // An empty bar list passes, since no name is missing.
    return std::all_of(saved.bars.begin(), saved.bars.end(), [&](const std::string& bar) {
        return std::find(existing.begin(), existing.end(), bar) != existing.end();
    });
}

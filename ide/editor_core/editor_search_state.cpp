// The histories' rule and the not-found messages.
#include "editor_search_state.h"

#include "search_flags.h"

namespace {

// The string table's texts 10000 and 10001.
constexpr const char* kCannotFindString = "Cannot find the string \"%1\".";
constexpr const char* kCannotFindExpression =
    "Cannot find a match for the regular expression \"%1\".";

}  // namespace

void add_to_history(QStringList& history, const QString& text)
{
    history.removeAll(text);
    history.prepend(text);
}

QString not_found_message(const QString& text, std::uint32_t flags)
{
    const char* form = flags & kFindRegExp ? kCannotFindExpression : kCannotFindString;
    return QString::fromLatin1(form).replace(QLatin1StringView("%1"), text);
}

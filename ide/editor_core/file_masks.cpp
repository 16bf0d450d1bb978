// Splitting mask lists and matching names against a mask.
#include "file_masks.h"

#include <QRegularExpression>

QStringList split_masks(const QString& masks_text)
{
    static const QRegularExpression kSeparators(QStringLiteral("[ \\t;,|]"));
    return masks_text.split(kSeparators, Qt::SkipEmptyParts);
}

// The usual two-pointer wildcard match: on a mismatch the last "*" takes one more character.
bool mask_matches(const QString& mask, const QString& name)
{
    if (mask == QLatin1StringView("*.*"))
        return true;
    const auto same = [](QChar a, QChar b) { return a.toUpper() == b.toUpper(); };
    qsizetype m = 0, n = 0, star = -1, star_name = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == u'?' || (mask[m] != u'*' && same(mask[m], name[n])))) {
            ++m;
            ++n;
        } else if (m < mask.size() && mask[m] == u'*') {
            star = m++;
            star_name = n;
        } else if (star >= 0) {
            m = star + 1;
            n = ++star_name;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == u'*')
        ++m;
    return m == mask.size();
}

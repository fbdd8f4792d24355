#include "core/routing/QZURL.h"

#include "toolkit/foundation/DictionaryPath.h"
#include "toolkit/foundation/StringContent.h"

#include <QJsonDocument>
#include <QUrl>

namespace {

// Reads like a text scanner: white space is skipped before each part, a part runs up to
// its delimiter (or the end), and the delimiter is stepped over.
class Scanner
{
public:
    explicit Scanner(const QString &text)
        : m_text(text)
    {
    }

    QString scanUpTo(const QString &delimiter)
    {
        skipWhiteSpace();
        // Without the delimiter the part takes all the remaining text. A link lacking "://"
        // therefore becomes all scheme, with no module or parameters.
        qsizetype end = m_text.indexOf(delimiter, m_position);
        if (end < 0)
            end = m_text.size();
        const QString part = m_text.mid(m_position, end - m_position);
        m_position = end;
        return part;
    }

    void stepOver(const QString &delimiter)
    {
        skipWhiteSpace();
        // Does nothing at the end of the text or where the delimiter is absent.
        if (QStringView(m_text).mid(m_position).startsWith(delimiter))
            m_position += delimiter.size();
    }

    QString rest() const { return m_text.mid(m_position); }

private:
    void skipWhiteSpace()
    {
        while (m_position < m_text.size() && m_text.at(m_position).isSpace())
            ++m_position;
    }

    // A reference, not a copy: the text has to outlive the scanner.
    const QString &m_text;
    qsizetype m_position = 0;
};

} // namespace

QZURL::QZURL(const QString &text)
{
    if (text.size() > kMaxLength || StringContent::isEmpty(text))
        return;
    Scanner scanner(text);
    const QString scheme = scanner.scanUpTo(QStringLiteral("://"));
    scanner.stepOver(QStringLiteral("://"));
    const QString module = scanner.scanUpTo(QStringLiteral("?"));
    scanner.stepOver(QStringLiteral("?"));
    // Just the first "?" after the scheme separates, so further question marks stay in the JSON.
    const QString parameters = scanner.rest();

    if (!StringContent::isEmpty(scheme))
        m_scheme = scheme;
    if (!StringContent::isEmpty(module))
        m_module = module;
    if (!parameters.isEmpty()) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(parameters.toUtf8(), &error);
        if (error.error == QJsonParseError::NoError)
            m_param = document.toVariant();
    }
}

QVariantMap QZURL::paramDictionary() const
{
    // A list or a scalar gives an empty map; callers that accept those read param() instead.
    return m_param.metaType().id() == QMetaType::QVariantMap ? m_param.toMap() : QVariantMap();
}

bool QZURL::isOpenableWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // The host is required too, so a web scheme with nothing to connect to is refused.
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

class QUrl;

// An in-app link: scheme "://" module "?" JSON. Parsing never fails; what does not fit is
// left empty.
class QZURL final
{
public:
    explicit QZURL(const QString &text = {});
    static QZURL urlWithString(const QString &text) { return QZURL(text); }

    // Null when absent.
    const QString &scheme() const { return m_scheme; }
    const QString &module() const { return m_module; }
    // The parsed JSON: a QVariantMap, a QVariantList or a scalar; invalid when absent.
    const QVariant &param() const { return m_param; }
    // The parameters when they are a JSON object, else an empty one.
    QVariantMap paramDictionary() const;

    // Links longer than this are not parsed at all.
    static constexpr qsizetype kMaxLength = 8 * 1024;

    // Only web pages over http or https may be opened from a link.
    static bool isOpenableWebAddress(const QUrl &url);

private:
    QString m_scheme;
    QString m_module;
    QVariant m_param;
};

inline const QString QZURL_Module_Lottery = QStringLiteral("lottery");
inline const QString QZURL_Module_Training = QStringLiteral("training");

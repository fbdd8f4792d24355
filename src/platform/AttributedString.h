#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <optional>

// A text with attributes over ranges of it, for the labels to draw. Ranges are in UTF-16
// units, as QString indexes. Where ranges overlap, the attributes added later win, one
// attribute at a time.
class AttributedString final
{
public:
    struct Attributes
    {
        std::optional<QColor> foregroundColor;
        std::optional<QFont> font;
        std::optional<bool> underline;
        // The link target; empty for none.
        QString link;

        // These attributes with every attribute that `over` sets taken from it.
        Attributes mergedWith(const Attributes &over) const;
        bool isEmpty() const;
        bool operator==(const Attributes &other) const = default;
    };

    // A stretch of the text and its attributes.
    struct Run
    {
        qsizetype location = 0;
        qsizetype length = 0;
        Attributes attributes;
        bool operator==(const Run &other) const = default;
    };

    AttributedString() = default;
    explicit AttributedString(const QString &text);

    const QString &string() const { return m_text; }
    qsizetype length() const { return m_text.size(); }

    // Adds attributes to a range; the part of the range outside the text is ignored.
    void addAttributes(qsizetype location, qsizetype length, const Attributes &attributes);

    // The attributes in force at a position.
    Attributes attributesAt(qsizetype index) const;

    // The whole text cut into consecutive runs, each of one set of attributes, without two
    // neighbours alike; empty for the empty text.
    QList<Run> runs() const;

    bool operator==(const AttributedString &other) const;

private:
    QString m_text;
    QList<Run> m_added;
};

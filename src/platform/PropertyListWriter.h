#pragma once

#include <QByteArray>
#include <QStringView>

#include <cstring>
#include <string_view>

class QDateTime;
class QVariant;

// The XML text of a property list, written element by element straight into one buffer.
// Large archives are saved while the user works, so nothing here builds an intermediate tree
// or a temporary per value.
class PropertyListWriter final
{
public:
    // `sizeHint` reserves the buffer, e.g. the size of the last text written for the same file.
    explicit PropertyListWriter(qsizetype sizeHint = 1 << 16);

    // The whole text; the writer is spent afterwards.
    QByteArray finish();

    // Writes the value; false for a value that is left out (absent, or of no plist kind).
    bool value(const QVariant &value, int depth = 0);

    void beginDict() { put("<dict>\n"); }
    void endDict() { put("</dict>\n"); }
    void beginArray() { put("<array>\n"); }
    void endArray() { put("</array>\n"); }
    void key(QStringView key) { text("key", key); }
    // Elements made once (see `keyElement`) for texts written again and again.
    void append(const QByteArray &elements) { put(elements.constData(), elements.size()); }
    void string(QStringView value) { text("string", value); }
    void integer(qint64 value);
    void unsignedInteger(quint64 value);
    void real(double value);
    void boolean(bool value)
    {
        if (value)
            put("<true/>\n");
        else
            put("<false/>\n");
    }
    void date(const QDateTime &value);
    void data(const QByteArray &value);

    // Where the text ends now, and a way back to it: a key is taken back when its value turns
    // out to be left out.
    qsizetype mark() const { return m_size; }
    void rewind(qsizetype mark) { m_size = qMin(mark, m_size); }

    static QByteArray keyElement(QStringView key);
    static QByteArray stringElement(QStringView value);

    // Values nested deeper are left out rather than risking the stack.
    static constexpr int kMaxDepth = 256;

private:
    // Room for `length` more bytes at the end of the text.
    char *room(qsizetype length)
    {
        if (m_text.size() - m_size < length)
            grow(length);
        return m_text.data() + m_size;
    }
    void grow(qsizetype length);
    void put(const char *bytes, qsizetype length)
    {
        std::memcpy(room(length), bytes, size_t(length));
        m_size += length;
    }
    template<qsizetype N>
    void put(const char (&literal)[N])
    {
        put(literal, N - 1);
    }
    void significantDigits(double value);
    void text(const char *name, QStringView value);
    void escaped(QStringView value);
    // False, having written nothing, for a text with a lone surrogate.
    bool utf8Escaped(std::u16string_view units);
    void dictionary(const QVariant &value, int depth);

    // The buffer runs ahead of the text: its size is the room taken, `m_size` the text's length.
    QByteArray m_text;
    qsizetype m_size = 0;
};

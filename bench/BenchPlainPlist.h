#pragma once

// The better peer of the store saves: a store's property list made plainly with Qt and saved
// atomically. A save cannot write before it has the text, so a bare write of ready bytes is
// no peer of it.

#include "BenchMain.h"

#include "core/model/ArchiveWriteQueue.h"
#include "core/model/BaseModel.h"
#include "core/model/ModelClass.h"

#include <QDateTime>
#include <QMetaProperty>
#include <QSaveFile>
#include <QSet>
#include <QUrl>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>


namespace BenchPlainPlist {

// The writer: a store as the same property list, written the plain Qt way:
// each record's properties read through its meta-object, in the order a dictionary keeps its
// keys, and put out by QXmlStreamWriter.
class PlainPlistWriter
{
public:
    // `left out`: properties the store keeps out of its file, left out here too.
    explicit PlainPlistWriter(QByteArray *text, QSet<QByteArray> leftOut = {})
        : m_xml(text)
        , m_leftOut(std::move(leftOut))
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(0);
    }

    void document(const BaseModel &root)
    {
        m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("plist"));
        m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        model(root, false);
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    static const std::vector<QMetaProperty> &properties(const QMetaObject *meta)
    {
        static std::map<const QMetaObject *, std::vector<QMetaProperty>> known;
        auto &list = known[meta];
        if (list.empty()) {
            for (int i = 0; i < meta->propertyCount(); ++i)
                list.push_back(meta->property(i));
            std::sort(list.begin(), list.end(),
                      [](const QMetaProperty &a, const QMetaProperty &b) { return qstrcmp(a.name(), b.name()) < 0; });
        }
        return list;
    }

    void model(const BaseModel &record, bool withClass)
    {
        m_xml.writeStartElement(QStringLiteral("dict"));
        if (withClass) {
            m_xml.writeTextElement(QStringLiteral("key"), QStringLiteral("$class"));
            m_xml.writeTextElement(QStringLiteral("string"), QString::fromLatin1(record.metaObject()->className()));
        }
        for (const QMetaProperty &property : properties(record.metaObject())) {
            if (m_leftOut.contains(QByteArray::fromRawData(property.name(), qstrlen(property.name()))))
                continue;
            const QVariant value = property.readOnGadget(record.gadget());
            if (kept(value)) {
                m_xml.writeTextElement(QStringLiteral("key"), QString::fromLatin1(property.name()));
                write(value);
            }
        }
        m_xml.writeEndElement();
    }

    // Whether the archive holds anything for the value: nothing for a null text, an empty
    // address, an invalid date or a missing record.
    static bool kept(const QVariant &value)
    {
        switch (value.metaType().id()) {
        case QMetaType::UnknownType: return false;
        case QMetaType::QString: return !value.toString().isNull();
        case QMetaType::QUrl: return !value.toUrl().isEmpty();
        case QMetaType::QDateTime: return value.toDateTime().isValid();
        case QMetaType::QVariant: return kept(value.value<QVariant>());
        default: break;
        }
        if (const ModelClass *cls = ModelClass::forPointerType(value.metaType()))
            return bool(cls->unwrap(value));
        return true;
    }

    void write(const QVariant &value)
    {
        switch (value.metaType().id()) {
        case QMetaType::QString: m_xml.writeTextElement(QStringLiteral("string"), value.toString()); return;
        case QMetaType::QUrl: m_xml.writeTextElement(QStringLiteral("string"), value.toUrl().toString()); return;
        case QMetaType::QDateTime:
            m_xml.writeTextElement(QStringLiteral("date"), value.toDateTime().toUTC().toString(Qt::ISODate));
            return;
        case QMetaType::Bool: m_xml.writeEmptyElement(value.toBool() ? QStringLiteral("true") : QStringLiteral("false")); return;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            m_xml.writeTextElement(QStringLiteral("integer"), value.toString());
            return;
        case QMetaType::Float:
        case QMetaType::Double:
            m_xml.writeTextElement(QStringLiteral("real"), QString::number(value.toDouble(), 'g', 17));
            return;
        case QMetaType::QVariant: write(value.value<QVariant>()); return;
        case QMetaType::QVariantList:
        case QMetaType::QStringList:
            m_xml.writeStartElement(QStringLiteral("array"));
            for (const QVariant &item : value.toList()) {
                if (kept(item))
                    write(item);
            }
            m_xml.writeEndElement();
            return;
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash: {
            m_xml.writeStartElement(QStringLiteral("dict"));
            const QVariantMap map = value.toMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                if (kept(it.value())) {
                    m_xml.writeTextElement(QStringLiteral("key"), it.key());
                    write(it.value());
                }
            }
            m_xml.writeEndElement();
            return;
        }
        default: break;
        }
        if (const ModelClass *cls = ModelClass::forPointerType(value.metaType())) {
            model(*cls->unwrap(value), true);
            return;
        }
        const ModelClass *listClass = ModelClass::forListType(value.metaType());
        if (listClass || value.metaType() == QMetaType::fromType<ModelList>()) {
            m_xml.writeStartElement(QStringLiteral("array"));
            for (const ModelPtr &item : listClass ? listClass->unwrapList(value) : value.value<ModelList>()) {
                if (item)
                    model(*item, true);
            }
            m_xml.writeEndElement();
            return;
        }
        if (value.metaType().flags().testFlag(QMetaType::IsEnumeration)) {
            m_xml.writeTextElement(QStringLiteral("integer"), QString::number(value.toLongLong()));
            return;
        }
        m_xml.writeTextElement(QStringLiteral("string"), value.toString());
    }

    QXmlStreamWriter m_xml;
    QSet<QByteArray> m_leftOut;
};

// The text made from `root` and saved to `path` atomically: the bytes written, or -1.
inline qsizetype makeAndSaveOnce(const BaseModel &root, const QString &path, qsizetype ourBytes,
                                 const QSet<QByteArray> &leftOut = {})
{
    QByteArray text;
    text.reserve(ourBytes);
    PlainPlistWriter(&text, leftOut).document(root);
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return file.commit() ? text.size() : -1;
}

// A store's save until its file is on disk (`save` queues it, the archive queue writes it),
// taking turns with the same save written plainly with Qt.
inline void saveToDiskTakingTurns(benchmark::State &state, const std::function<void()> &save, const BaseModel &root,
                                  const QString &plainPath, qsizetype ourBytes, const QSet<QByteArray> &leftOut = {})
{
    BenchMain::takeTurns(
        state,
        [&] {
            return BenchMain::msOf([&] {
                save();
                ArchiveWriteQueue::shared().waitForWrites();
            });
        },
        [&]() -> std::optional<double> {
            qsizetype written = 0;
            const double ms = *BenchMain::msOf([&] { written = makeAndSaveOnce(root, plainPath, ourBytes, leftOut); });
            return written > 0 ? std::optional<double>(ms) : std::nullopt;
        },
        "a plain save failed");
}

} // namespace BenchPlainPlist

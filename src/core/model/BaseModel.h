#pragma once

#include "core/model/ModelClass.h"
#include "core/model/ValueTransformer.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaProperty>
#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QList>
#include <QVariant>

#include <optional>

// Property key → JSON key path. A null QString means the property is never read or written.
using JSONKeyPathMap = QHash<QString, QString>;

// Base of every server record and of most records the app keeps. Properties are Q_PROPERTYs
// of the Q_GADGET subclasses; JRNJSONAdapter maps JSON into them and back.
//
// A subclass writes Q_GADGET, then LUMORA_MODEL(Class), declares its properties, and puts
// LUMORA_REGISTER_MODEL(Class) in its source file.
class BaseModel
{
    Q_GADGET

public:
    // What `checkDataType` answers for a property.
    enum DataType { Number = 1, String = 2, Structure = 3, List = 4, Dictionary = 5, Other = 6 };

    BaseModel() = default;
    BaseModel(const BaseModel &) = default;
    BaseModel &operator=(const BaseModel &) = default;
    virtual ~BaseModel();

    virtual const QMetaObject *metaObject() const { return &staticMetaObject; }
    virtual void *gadget() { return this; }
    virtual const void *gadget() const { return this; }

    // Class-level hooks, asked of an instance. Reading JSON asks the key map and the
    // transformers once per class, of the first instance it maps: they must answer alike for
    // every instance of a class.
    // The key map; the base maps every property to its own name.
    virtual JSONKeyPathMap JSONKeyPathsByPropertyKey() const;
    // The transformer of one property; the base gives nested models and dates their own.
    virtual ValueTransformer JSONTransformerForKey(const QString &key) const;
    // The class a dictionary maps into (this class by default); nullptr refuses it.
    virtual const ModelClass *classForParsingJSONDictionary(const QJsonObject &json) const;

    // The value at a key path, trying the path as written, with its first letter
    // upper-cased, all lower case and all upper case. A JSON null counts as a value.
    static std::optional<QJsonValue> JSONValueWithKeypath(const QString &keyPath, const QJsonObject &json);
    static QStringList pathsTransformed(const QString &keyPath);
    static QString firstLetterUpper(const QString &text);
    // A plain key-path read, "." descending into nested objects.
    static std::optional<QJsonValue> valueAtKeyPath(const QString &keyPath, const QJsonObject &json);

    static DataType checkDataType(QMetaType type);
    DataType checkDataType(const QString &key) const;

    // What the mapping needs to know of one property, worked out once per class.
    struct PropertyInfo
    {
        QString key;
        QMetaProperty property;
        int index = -1;
        QMetaType type;
        DataType kind = Other;
        const ModelClass *pointerClass = nullptr;
        const ModelClass *listClass = nullptr;
    };
    static const QList<PropertyInfo> &propertyInfos(const QMetaObject *meta);
    const QList<PropertyInfo> &propertyInfos() const { return propertyInfos(metaObject()); }
    void setValue(const PropertyInfo &property, const QVariant &value);

    QStringList propertyKeys() const;
    bool hasProperty(const QString &key) const;
    QMetaType propertyType(const QString &key) const;
    QVariant value(const QString &key) const;
    // Sets a property. Nothing (or a JSON null) sets an empty list, an empty dictionary or
    // 0 by the property's kind, and nothing else; a value of another type is converted when
    // it sensibly can be, otherwise treated as nothing. Unknown keys are ignored.
    void setValue(const QString &key, const QVariant &value);

    // Back to JSON, as JRNJSONAdapter writes it.
    QJsonObject toJSONDictionary() const;

    const ModelClass *modelClass() const;
};

Q_DECLARE_METATYPE(ModelPtr)

// Declares the virtual overrides every model class needs.
#define LUMORA_MODEL(Class)                                                          \
public:                                                                              \
    using Ptr = std::shared_ptr<Class>;                                              \
    const QMetaObject *metaObject() const override { return &staticMetaObject; }    \
    void *gadget() override { return this; }                                         \
    const void *gadget() const override { return this; }                             \
    static Ptr create() { return std::make_shared<Class>(); }

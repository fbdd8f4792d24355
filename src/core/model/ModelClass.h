#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class BaseModel;
using ModelPtr = std::shared_ptr<BaseModel>;
using ModelList = QList<ModelPtr>;

// Describes one model class: its meta-object, how to make an instance, and how the values
// `std::shared_ptr<T>` and `QList<std::shared_ptr<T>>` travel inside a QVariant. A model
// class is registered once per process (LUMORA_REGISTER_MODEL in its source file); archives
// and the JSON adapter find nested classes by name or by property type through this table.
// Registering only notes the class: its description is made, and the table filed, at the
// first lookup after it, so that the program's start pays nothing for its many classes.
class ModelClass final
{
public:
    QString name;
    const QMetaObject *meta = nullptr;
    std::function<ModelPtr()> make;
    QMetaType pointerType;
    QMetaType listType;
    std::function<QVariant(const ModelPtr &)> wrap;
    std::function<ModelPtr(const QVariant &)> unwrap;
    std::function<QVariant(const ModelList &)> wrapList;
    std::function<ModelList(const QVariant &)> unwrapList;

    // True when `meta` is this class or a subclass of it.
    bool isAncestorOf(const QMetaObject *other) const;

    static const ModelClass *named(const QString &className);
    static const ModelClass *forMetaObject(const QMetaObject *meta);
    static const ModelClass *forPointerType(QMetaType type);
    static const ModelClass *forListType(QMetaType type);

    template<class T>
    static const ModelClass *of();

    template<class T>
    static bool registerClass();

private:
    using Describe = ModelClass (*)();
    static void enlist(Describe describe);

    template<class T>
    static ModelClass describe();
};

template<class T>
bool ModelClass::registerClass()
{
    enlist(&ModelClass::describe<T>);
    return true;
}

template<class T>
ModelClass ModelClass::describe()
{
    ModelClass cls;
    cls.name = QString::fromLatin1(T::staticMetaObject.className());
    cls.meta = &T::staticMetaObject;
    cls.make = [] { return std::make_shared<T>(); };
    cls.pointerType = QMetaType::fromType<std::shared_ptr<T>>();
    cls.listType = QMetaType::fromType<QList<std::shared_ptr<T>>>();
    cls.wrap = [](const ModelPtr &model) {
        return QVariant::fromValue(std::dynamic_pointer_cast<T>(model));
    };
    cls.unwrap = [](const QVariant &value) -> ModelPtr {
        return value.value<std::shared_ptr<T>>();
    };
    cls.wrapList = [](const ModelList &models) {
        QList<std::shared_ptr<T>> typed;
        typed.reserve(models.size());
        for (const ModelPtr &model : models) {
            if (auto cast = std::dynamic_pointer_cast<T>(model))
                typed.append(cast);
        }
        return QVariant::fromValue(typed);
    };
    cls.unwrapList = [](const QVariant &value) {
        ModelList models;
        const auto typed = value.value<QList<std::shared_ptr<T>>>();
        models.reserve(typed.size());
        for (const auto &model : typed)
            models.append(model);
        return models;
    };
    return cls;
}

template<class T>
const ModelClass *ModelClass::of()
{
    return forMetaObject(&T::staticMetaObject);
}

// Registers a model class with the process's table; put it in the class's source file.
#define LUMORA_REGISTER_MODEL(Class) \
    static const bool lumoraModelRegistered_##Class = ModelClass::registerClass<Class>();

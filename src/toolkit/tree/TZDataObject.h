#pragma once

#include "core/model/ModelClass.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class TZDataObject;
using TZItem = std::shared_ptr<TZDataObject>;

// The item of one tree row: its text, its child items and the record it stands for. An item
// with a list of children (even an empty one) can open; one without is a leaf.
class TZDataObject
{
public:
    TZDataObject(const QString &name, const std::optional<QList<TZItem>> &children);
    virtual ~TZDataObject();
    TZDataObject(const TZDataObject &) = delete;
    TZDataObject &operator=(const TZDataObject &) = delete;

    static TZItem dataObjectWithName(const QString &name, const std::optional<QList<TZItem>> &children);

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    const std::optional<QList<TZItem>> &children() const { return m_children; }
    void setChildren(const std::optional<QList<TZItem>> &children) { m_children = children; }
    ModelPtr data() const { return m_data; }
    void setData(const ModelPtr &data) { m_data = data; }

    // How the tree finds an item's row again; the same object unless a subclass says more.
    virtual bool isEqual(const TZDataObject &other) const;

private:
    QString m_name;
    std::optional<QList<TZItem>> m_children;
    ModelPtr m_data;
};

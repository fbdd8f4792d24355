#pragma once

#include "platform/ui/table/KWObjectActions.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QMetaObject;

// The actions of rows, attached to one cell object or to every object of a kind (a cell
// object class and its subclasses), run with the target (the screen) they were made for.
class KWActions : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWActions)

public:
    explicit KWActions(QObject *target = nullptr, QObject *parent = nullptr);
    ~KWActions() override;

    // The target while it lives.
    QObject *target() const { return m_target; }

    // The record of a kind or of one object, made empty on first use, to set actions in.
    KWObjectActions &attachToClass(const QMetaObject *objectClass);
    template<class T>
    KWObjectActions &attachToClass()
    {
        return attachToClass(&T::staticMetaObject);
    }
    void attachToClass(const QMetaObject *objectClass, KWObjectActions::Block tapBlock);
    KWObjectActions &attachToObject(KWCellObject *object);
    void removeAllActionsForObject(KWCellObject *object);

    // Whether the object or one of its kinds has an action.
    bool hasActionsForObject(const KWCellObject *object) const;
    // The object's own actions, else those of its nearest kind; empty for none.
    KWObjectActions actionsForObject(const KWCellObject *object) const;

private:
    struct ObjectEntry
    {
        QPointer<const QObject> object;
        KWObjectActions actions;
    };

    QPointer<QObject> m_target;
    QHash<const QMetaObject *, KWObjectActions> m_classActions;
    QHash<const KWCellObject *, ObjectEntry> m_objectActions;
};

#pragma once

#include "platform/GuardedRef.h"

#include <functional>
#include <utility>

// A delegate made of optional operations (a struct of std::function members) that apply while
// the QObject owning them lives, or always when it has no owner. An operation that is empty,
// or whose owner is gone, does not answer.
template<class Operations>
class GuardedDelegate
{
public:
    void set(QObject *owner, const Operations &operations)
    {
        m_owner.reset(owner);
        m_operations = operations;
    }

    // Null when none was given or it is gone.
    QObject *owner() const { return m_owner.get(); }

    template<class Function>
    bool answers(Function Operations::*operation) const
    {
        return !m_owner.expired() && bool(m_operations.*operation);
    }

    // Calls the operation when it answers; its result, if any, is dropped.
    template<class Function, class... Arguments>
    void tell(Function Operations::*operation, Arguments &&...arguments) const
    {
        if (answers(operation))
            (m_operations.*operation)(std::forward<Arguments>(arguments)...);
    }

    // Puts a yes-or-no question; one the delegate does not answer counts as yes.
    template<class Function, class... Arguments>
    bool allows(Function Operations::*operation, Arguments &&...arguments) const
    {
        return !answers(operation) || (m_operations.*operation)(std::forward<Arguments>(arguments)...);
    }

    // The operations, when the owner lives; for those that answer something other than yes or no.
    const Operations *live() const { return m_owner.expired() ? nullptr : &m_operations; }

private:
    GuardedRef<QObject> m_owner;
    Operations m_operations;
};

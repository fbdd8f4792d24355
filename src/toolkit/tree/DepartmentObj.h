#pragma once

#include "toolkit/tree/TZDataObject.h"

#include "platform/GuardedRef.h"

class DepartmentObj;

// Told when a department row's open flag changes.
class DepartmentObjDelegate
{
public:
    virtual ~DepartmentObjDelegate() = default;
    virtual void didChangeExpendInDepartmentObj(DepartmentObj *department) = 0;
};

// A department of an organisation tree. Only rows of department items open and close when
// tapped; the screens keep the row's open flag here.
class DepartmentObj : public TZDataObject
{
public:
    using TZDataObject::TZDataObject;
    ~DepartmentObj() override;

    bool expended() const { return m_expended; }
    // Stores the flag, then tells the delegate.
    void setExpended(bool expended);
    // Not owned; one that is a QObject is forgotten when it is destroyed.
    DepartmentObjDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(DepartmentObjDelegate *delegate) { m_delegate.reset(delegate); }

private:
    bool m_expended = false;
    GuardedRef<DepartmentObjDelegate> m_delegate;
};

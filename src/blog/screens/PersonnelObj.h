#pragma once

#include "toolkit/tree/TZDataObject.h"

// A member of staff in an organisation tree: a leaf whose `data` is the StaffModel. The
// multi-select picker ticks it.
class PersonnelObj : public TZDataObject
{
public:
    explicit PersonnelObj(const QString &name);
    ~PersonnelObj() override;

    bool checked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }

private:
    bool m_checked = false;
};

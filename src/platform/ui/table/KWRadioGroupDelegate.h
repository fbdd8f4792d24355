#pragma once

#include <QString>

class KWRadioGroup;

// What a radio group tells the screen that owns it.
class KWRadioGroupDelegate
{
public:
    virtual ~KWRadioGroupDelegate() = default;
    // The user chose the option under `identifier`.
    virtual void radioGroupDidSelectIdentifier(KWRadioGroup *radioGroup, int identifier) = 0;
    // The text the group's row shows for an option; none lets the group show nothing.
    virtual QString radioGroupTextForIdentifier(KWRadioGroup *radioGroup, int identifier)
    {
        Q_UNUSED(radioGroup)
        Q_UNUSED(identifier)
        return {};
    }
};

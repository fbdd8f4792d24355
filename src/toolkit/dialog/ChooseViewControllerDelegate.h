#pragma once

#include <QtGlobal>

class ChooseViewController;

// Told which row of a chooser was picked.
class ChooseViewControllerDelegate
{
public:
    virtual ~ChooseViewControllerDelegate() = default;
    virtual void didSelectInChooseViewController(ChooseViewController *controller, qint64 index) = 0;
};

#pragma once

#include "platform/controllers/ViewController.h"
#include "toolkit/dialog/MaskControllerDelegate.h"

#include <QPointer>

class MaskController;
class StudentTreeController;
class TextField;

// The manager's staff as a department tree under a name search, leading to a learner's
// report. While the search bar has the keyboard, a mask over the tree takes the taps, so a
// tap there ends typing instead of choosing a row.
class StudentSelectorController : public ViewController, public MaskControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudentSelectorController)

public:
    explicit StudentSelectorController(QObject *parent = nullptr);
    ~StudentSelectorController() override;

    static StudentSelectorController *loadFromSB();

    TextField *sbName();
    StudentTreeController *treeController();
    MaskController *maskController() const;

    void closeMaskController(MaskController *controller) override;
    // The search button: the keyboard and the mask go, and the search opens with the text.
    void searchButtonClicked();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void showMask();

    QPointer<TextField> m_sbName;
    QPointer<StudentTreeController> m_tree;
    QPointer<MaskController> m_mask;
};

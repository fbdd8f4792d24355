#pragma once

#include "platform/controllers/ViewController.h"

class Label;

// The top of the credits screen: the user's credit total.
class MyCreditHeaderController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyCreditHeaderController)

public:
    static constexpr double kHeight = 110;

    explicit MyCreditHeaderController(QObject *parent = nullptr);
    ~MyCreditHeaderController() override;

    // Made with the view.
    Label *lblTotal() const { return m_lblTotal; }

protected:
    void loadView() override;

private:
    Label *m_lblTotal = nullptr;
};

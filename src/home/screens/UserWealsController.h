#pragma once

#include "home/screens/StaticTableController.h"

#include <QPointer>

class ImageView;

// "我的福利": an older welfare shell of fixed rows under the user's round icon.
class UserWealsController : public StaticTableController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserWealsController)

public:
    explicit UserWealsController(QObject *parent = nullptr);
    ~UserWealsController() override;
    static UserWealsController *loadFromSB() { return new UserWealsController; }

    ImageView *vUserIcon() const;

protected:
    void viewDidLoad() override;

private:
    QPointer<ImageView> m_vUserIcon;
};

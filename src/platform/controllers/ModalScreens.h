#pragma once

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

// What the window shows modally now: alerts, action sheets and presented screens say here
// when they come up and when they go, so that what acts on the screens beneath them (the
// window's menu) can stand still meanwhile, as a desktop application's does under a dialog.
// A modal thing is known by its address alone and forgotten when it is destroyed, so nothing
// here can point at an object that is gone.
class ModalScreens final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModalScreens)

public:
    // Made on first use, owned by the application.
    static ModalScreens *shared();

    // Counts `modal` as up until `gone` is called for it or it is destroyed; again is nothing.
    static void shown(QObject *modal);
    static void gone(const QObject *modal);

    static bool isModalUp();
    // Whether `modal` is counted as up now.
    static bool isUp(const QObject *modal);

signals:
    // The first modal thing came up, or the last went.
    void modalUpChanged(bool up);
    // A modal thing went, whether or not others are still up.
    void modalGone();

private:
    explicit ModalScreens(QObject *parent);
    ~ModalScreens() override;

    void forget(const QObject *modal);
    static QPointer<ModalScreens> &instance();

    QHash<const QObject *, QMetaObject::Connection> m_modals;
};

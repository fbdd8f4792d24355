#pragma once

#include "platform/controllers/ViewController.h"

class TextField;

// The signature editor, opened with the current signature. Saving comes with the home
// screens, which post PersonalSignChangedNotification after a save.
class PersonalSignEditController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PersonalSignEditController)

public:
    explicit PersonalSignEditController(QObject *parent = nullptr);
    ~PersonalSignEditController() override;
    static PersonalSignEditController *loadFromSB() { return new PersonalSignEditController; }

    QString sign() const { return m_sign; }
    void setSign(const QString &sign) { m_sign = sign; }
    TextField *signField() const { return m_signField; }

protected:
    void viewDidLoad() override;

private:
    QString m_sign;
    TextField *m_signField = nullptr;
};

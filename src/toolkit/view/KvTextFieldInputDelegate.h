#pragma once

#include "platform/ui/TextField.h"

#include <QObject>

// A text field's delegate that keeps its text to a maximum length, in every input language:
// deletions always pass, text being composed is left alone until it is committed, and a
// change that would go past the maximum is cut to what still fits.
class KvTextFieldInputDelegate final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvTextFieldInputDelegate)

public:
    explicit KvTextFieldInputDelegate(qint64 maxLength, QObject *parent = nullptr);
    ~KvTextFieldInputDelegate() override;

    qint64 maxLength() const { return m_maxLength; }

    // Makes this the field's delegate (held weakly by the field).
    void attach(TextField *field);
    TextField::Delegate operations();

    bool textFieldShouldBeginEditing(TextField *field);
    bool textFieldShouldEndEditing(TextField *field);
    void textFieldDidBeginEditing(TextField *field);
    void textFieldDidEndEditing(TextField *field);
    bool shouldChangeCharactersInRange(TextField *field, const TextRange &range, const QString &replacement);

private:
    qint64 m_maxLength = 0;
};

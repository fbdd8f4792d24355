#pragma once

#include "toolkit/dialog/CommonDialog.h"

// The notice before a download over a mobile network: a title and a content text above
// the cancel and confirm buttons.
class CourseWifiDownloadAlert : public CommonDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseWifiDownloadAlert)

public:
    CourseWifiDownloadAlert();
    ~CourseWifiDownloadAlert() override;

    Label *lblContent() const;

private:
    QPointer<Label> m_lblContent;
};

#pragma once

// Told when the user asks to stop a download shown in a progress panel.
class AlertViewProgressViewDelegate
{
public:
    virtual ~AlertViewProgressViewDelegate() = default;
    virtual void cancleDownload() = 0;
};

#pragma once

struct LogModel;

// A destination of log entries; the base writes nothing.
class BaseLogger
{
public:
    virtual ~BaseLogger();
    virtual void log(const LogModel &entry);
};

// The developer's console: entries go to the process's standard error.
class ConsoleLogger final : public BaseLogger
{
public:
    void log(const LogModel &entry) override;
};

// Made at set-up and not attached: entries are never sent anywhere.
class ServerLogger final : public BaseLogger
{
};

#pragma once

class QJsonObject;

// Judges one dependency description of a field entry; the settings container supplies it.
class DependencyChecker
{
public:
    virtual ~DependencyChecker() = default;
    virtual bool check(const QJsonObject &dependency) = 0;
};

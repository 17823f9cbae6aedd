#pragma once

namespace TestProgram {

// Brackets the construction of a test's or benchmark's application object: what Qt allocates
// meanwhile (the platform plugin, its screen, the default fonts and style) and never frees is not
// reported by the leak check. The check otherwise finds those blocks at the end of every GUI test
// and starts the symbolizer to match them against the suppressions by function name. Everything
// a test allocates itself, before or after, is checked as before.
class ApplicationStart
{
public:
    ApplicationStart();
    ~ApplicationStart();
    void done();

private:
    bool m_pending = true;
};

} // namespace TestProgram

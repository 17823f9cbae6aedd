#pragma once

class EncoderInputSetting;
class ProjectLineSource;
class ProjectLineWriter;

// The "[EncoderInput]" section of a project file: the encoder function and its input patterns,
// one pattern per line.
class ProjectEncoderSection
{
public:
    // Refuses a pattern comment that would not read back (":" and "=" split pattern lines).
    static void write(ProjectLineWriter &out, const EncoderInputSetting &setting);
    // Resets the setting (init) and fills it from the section; a file without the section or
    // without pattern lines leaves the setting with no patterns.
    static void read(ProjectLineSource &in, EncoderInputSetting &setting);
};

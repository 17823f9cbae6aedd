#pragma once

class EncoderInputSetting;
class ProjectLineSource;
class ProjectLineWriter;

// The "[EncoderInput]" section of a project file: the encoder function and its input patterns,
// one pattern per line.
class ProjectEncoderSection
{
public:
    // Refuses a pattern comment that would not read back (":" and "=" split pattern lines), and
    // unless tablesAsTheyAre a speed table or area grid the reader would give back changed. A
    // recording stores the tables as they are: a table without a range, which a scanner whose
    // pattern has none gives, is written empty and reads back as the pattern's default table.
    static void write(ProjectLineWriter &out, const EncoderInputSetting &setting, bool tablesAsTheyAre = false);
    // Resets the setting (init) and fills it from the section; a file without the section or
    // without pattern lines leaves the setting with no patterns.
    static void read(ProjectLineSource &in, EncoderInputSetting &setting);
};

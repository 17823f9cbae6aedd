#pragma once

// The ordered speed sections of one axis as a speed checker sees them: each section has a from
// and a to value, an editing range and an editable and an error flag for each. The grid headers
// implement it over their cells; anything else holding sections may too.
class EncoderSpeedSections
{
public:
    virtual ~EncoderSpeedSections() = default;

    virtual int sectionCount() const = 0;
    virtual int fromSpeed(int section) const = 0;
    virtual int toSpeed(int section) const = 0;
    // With notify, the holder runs its change handling as for an edit.
    virtual void setFromSpeed(int section, int value, bool notify) = 0;
    virtual void setToSpeed(int section, int value, bool notify) = 0;
    virtual void setFromRange(int section, int minimum, int maximum) = 0;
    virtual void setToRange(int section, int minimum, int maximum) = 0;
    virtual void setFromEditable(int section, bool editable) = 0;
    virtual void setToEditable(int section, bool editable) = 0;
    virtual void setFromError(int section, bool error) = 0;
    virtual void setToError(int section, bool error) = 0;
};

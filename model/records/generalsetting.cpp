/*
 * Keeps the descriptive values of a configuration as one record that can be copied and compared
 * like a plain value although it is a QObject. Changes reach listeners only through the setters,
 * which emit when a value really differs; construction, copying and init() write the members
 * directly and stay silent. Copying, comparing and resetting each name the members one by one, so
 * a new member has to be added to the constructor, copyValuesFrom(), operator==, init() and its
 * own setter together.
 */
#include "model/records/generalsetting.h"

#include <QDate>
#include <QDateTime>

// Both texts go to a single arg() call, which fills the lowest-numbered place first: "3.1.0" goes
// to %0 and "2663" to %1. Inserted text is not searched for further place markers, as it would be
// with chained calls.
QString GeneralSetting::currentAppVersion()
{
    return QStringLiteral("Ver_%0:Rev_%1").arg(QStringLiteral("3.1.0"), QStringLiteral("2663"));
}

QString GeneralSetting::todayText()
{
    // Asking for the local date reads the time zone each time, and every new record asks: the
    // text is kept with the span of the local day it names and made again outside that span.
    struct Day {
        QString text;
        qint64 start = 0;
        qint64 end = 0;
    };
    // Each thread keeps its own day, so no lock is needed. A fresh one has start and end at 0, an
    // empty span, so the first call in a thread computes the text.
    thread_local Day day;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The span includes its start and excludes its end: a call at the exact millisecond of the
    // next midnight already makes a new text.
    if (now < day.start || now >= day.end) {
        const QDate today = QDate::currentDate();
        day.text = today.toString(QStringLiteral("yyyy/MM/dd"));
        day.start = today.startOfDay().toMSecsSinceEpoch();
        // The end is taken from the next date and not as start plus 24 hours, because a local day
        // with a clock change can last 23 or 25 hours.
        day.end = today.addDays(1).startOfDay().toMSecsSinceEpoch();
        // The date was read after the time: the span must hold that time, or it is not kept.
        if (now < day.start || now >= day.end)
            day.end = day.start;
    }
    return day.text;
}

void GeneralSetting::registerMetaTypes()
{
    // A function-local static is initialised once, even when several threads construct records at
    // the same time. Registration lets the type be found by name at run time, for example for
    // queued signal arguments.
    static const bool registered = [] {
        qRegisterMetaType<GeneralSetting>("GeneralSetting");
        return true;
    }();
    Q_UNUSED(registered)
}

GeneralSetting::GeneralSetting(QObject *parent,
    const QString &sensorModel,
    const QString &serialNumber,
    const QString &firmwareVersion,
    const QString &appVersion,
    const QString &productID,
    const QString &userName,
    const QString &date,
    const QString &password,
    const QString &configurationID,
    const QString &configurationIDNotFull,
    int slaveAddress)
    : QObject(parent)
    , m_sensorModel(sensorModel)
    , m_serialNumber(serialNumber)
    , m_firmwareVersion(firmwareVersion)
    , m_appVersion(appVersion)
    , m_productID(productID)
    , m_userName(userName)
    , m_date(date)
    , m_password(password)
    , m_configurationID(configurationID)
    , m_configurationIDNotFull(configurationIDNotFull)
    , m_slaveAddress(slaveAddress)
{
    registerMetaTypes();
}

// Needs no registration of its own: whatever is copied goes back to a record made by the other
// constructor, which has registered the type. The slave address has no initial value in the class,
// so copyValuesFrom() is what gives it one here.
GeneralSetting::GeneralSetting(const GeneralSetting &other)
    : QObject(nullptr)
{
    copyValuesFrom(other);
}

GeneralSetting &GeneralSetting::operator=(const GeneralSetting &other)
{
    copyValuesFrom(other);
    return *this;
}

GeneralSetting::~GeneralSetting() = default;

void GeneralSetting::copyValuesFrom(const GeneralSetting &other)
{
    if (&other == this)
        return;
    m_sensorModel = other.m_sensorModel;
    m_serialNumber = other.m_serialNumber;
    m_firmwareVersion = other.m_firmwareVersion;
    m_appVersion = other.m_appVersion;
    m_productID = other.m_productID;
    m_userName = other.m_userName;
    m_date = other.m_date;
    m_password = other.m_password;
    m_configurationID = other.m_configurationID;
    m_configurationIDNotFull = other.m_configurationIDNotFull;
    m_slaveAddress = other.m_slaveAddress;
}

// Only the stored values count; parent and connections play no part. Strings are compared exactly,
// including case, and a null string equals an empty one.
bool GeneralSetting::operator==(const GeneralSetting &other) const
{
    return m_sensorModel == other.m_sensorModel
        && m_serialNumber == other.m_serialNumber
        && m_firmwareVersion == other.m_firmwareVersion
        && m_appVersion == other.m_appVersion
        && m_productID == other.m_productID
        && m_userName == other.m_userName
        && m_date == other.m_date
        && m_password == other.m_password
        && m_configurationID == other.m_configurationID
        && m_configurationIDNotFull == other.m_configurationIDNotFull
        && m_slaveAddress == other.m_slaveAddress;
}

bool GeneralSetting::operator!=(const GeneralSetting &other) const
{
    return !(*this == other);
}

QString GeneralSetting::sensorModel() const
{
    return m_sensorModel;
}

QString GeneralSetting::serialNumber() const
{
    return m_serialNumber;
}

QString GeneralSetting::firmwareVersion() const
{
    return m_firmwareVersion;
}

QString GeneralSetting::appVersion() const
{
    return m_appVersion;
}

QString GeneralSetting::productID() const
{
    return m_productID;
}

QString GeneralSetting::userName() const
{
    return m_userName;
}

QString GeneralSetting::date() const
{
    return m_date;
}

QString GeneralSetting::password() const
{
    return m_password;
}

QString GeneralSetting::configurationID() const
{
    return m_configurationID;
}

QString GeneralSetting::configurationIDNotFull() const
{
    return m_configurationIDNotFull;
}

int GeneralSetting::slaveAddress() const
{
    return m_slaveAddress;
}

// Resets the record in place without emitting, so a view bound to the properties has to be
// refreshed by the caller. The result is not the same as a default-constructed record, whose
// serial number, product ID, user name and date are empty.
void GeneralSetting::init()
{
    m_sensorModel = QString();
    m_serialNumber = QStringLiteral("--");
    m_firmwareVersion = QString();
    m_appVersion = QString();
    m_productID = QStringLiteral("Undefined");
    m_userName = QStringLiteral("Undefined");
    m_date = todayText();
    m_password = QString();
    m_configurationID = QString();
    m_configurationIDNotFull = QString();
    m_slaveAddress = 1;
}

// The pattern of all setters here: an equal value returns early, which keeps two objects that
// update each other from looping, and the member is stored before the signal, so a slot that calls
// the getter sees the new value.
void GeneralSetting::setSensorModel(const QString &sensorModel)
{
    if (m_sensorModel == sensorModel)
        return;
    m_sensorModel = sensorModel;
    emit sensorModelChanged(m_sensorModel);
}

void GeneralSetting::setSerialNumber(const QString &serialNumber)
{
    if (m_serialNumber == serialNumber)
        return;
    m_serialNumber = serialNumber;
    emit serialNumberChanged(m_serialNumber);
}

void GeneralSetting::setFirmwareVersion(const QString &firmwareVersion)
{
    if (m_firmwareVersion == firmwareVersion)
        return;
    m_firmwareVersion = firmwareVersion;
    emit firmwareVersionChanged(m_firmwareVersion);
}

void GeneralSetting::setAppVersion(const QString &appVersion)
{
    if (m_appVersion == appVersion)
        return;
    m_appVersion = appVersion;
    emit appVersionChanged(m_appVersion);
}

void GeneralSetting::setProductID(const QString &productID)
{
    if (m_productID == productID)
        return;
    m_productID = productID;
    emit productIDChanged(m_productID);
}

void GeneralSetting::setUserName(const QString &userName)
{
    if (m_userName == userName)
        return;
    m_userName = userName;
    emit userNameChanged(m_userName);
}

// The text is stored as given, without being parsed or brought into the form todayText() produces.
void GeneralSetting::setDate(const QString &date)
{
    if (m_date == date)
        return;
    m_date = date;
    emit dateChanged(m_date);
}

void GeneralSetting::setPassword(const QString &password)
{
    if (m_password == password)
        return;
    m_password = password;
    emit passwordChanged(m_password);
}

void GeneralSetting::setConfigurationID(const QString &configurationID)
{
    if (m_configurationID == configurationID)
        return;
    m_configurationID = configurationID;
    emit configurationIDChanged(m_configurationID);
}

void GeneralSetting::setConfigurationIDNotFull(const QString &configurationIDNotFull)
{
    if (m_configurationIDNotFull == configurationIDNotFull)
        return;
    m_configurationIDNotFull = configurationIDNotFull;
    emit configurationIDNotFullChanged(m_configurationIDNotFull);
}

// On a record with address 1, passing 1 emits nothing, while passing 5 stores 5 and emits
// slaveAddressChanged(5) once. No range is checked here.
void GeneralSetting::setSlaveAddress(int slaveAddress)
{
    if (m_slaveAddress == slaveAddress)
        return;
    m_slaveAddress = slaveAddress;
    emit slaveAddressChanged(m_slaveAddress);
}

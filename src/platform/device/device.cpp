/*
 * Makes the default device with the fixed locale "en_US", and gives the app's version and name.
 */
#include "platform/device/device.h"

#include "platform/device/desktop_device.h"

namespace platform {

std::unique_ptr<Device> Device::MakeDefault() {
    return std::make_unique<DesktopDevice>("en_US");
}

std::string Device::AppVersion() {
    return APP_VERSION;
}

std::string Device::ProductName() {
    return "Frizo";
}

}  // namespace platform

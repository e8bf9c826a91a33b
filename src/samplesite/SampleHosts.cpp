/*
 * Lists every host name the site answers for, and builds plain-HTTP addresses on one of those
 * hosts.
 */
#include "samplesite/SampleHosts.h"

namespace lumvane {

QList<QByteArray> SampleHostNames() {
  return {kMainHost,    kPageHost,          kPhotoHost,  kZhanHost,
          kPictureHost, kSecondPictureHost, kConfigHost, kPrivatePictureHost};
}

QString HostUrl(const char* host, const QString& path) { return u"http://" + QLatin1String(host) + path; }

}  // namespace lumvane

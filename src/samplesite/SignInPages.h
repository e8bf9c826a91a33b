#pragma once
// The main host's sign-in pages: the form (with the demo account written
// under it) and the page a signed-in visitor comes to.

#include <QString>

#include "samplesite/SampleSiteContent.h"
#include "samplesite/SitePage.h"

namespace lumvane {

// The sign-in form. `returnAddress` goes back with the form (empty: the
// signed-in page). After a refused sign-in (`failed`) it says so and keeps
// the account typed (`typedAccount`).
SitePage SignInPage(const SignInAccount& account, const QString& returnAddress, bool failed,
                    const QString& typedAccount = QString());
// What a signed-in visitor sees on the main host: a greeting and the album
// lists that need signing in.
SitePage SignedInPage(const SampleSiteContent& content);

}  // namespace lumvane

/*
 * Decides whether window opacity will show on this desktop: Wayland sessions answer yes, X11
 * sessions ask the X server whether the compositing-manager selection has an owner, and every
 * other platform, or no application, answers no.
 */
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QString>

#include <cstdlib>

#include "splash/WindowFading.h"

namespace lumvane {
namespace {

// An X server composites when a compositing manager owns the selection
// _NET_WM_CM_S<screen>.
bool X11Composites() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return false;
  xcb_connection_t* connection = x11->connection();
  static constexpr char kSelection[] = "_NET_WM_CM_S0";
  // Only-if-exists 1 does not create the atom: if no client ever interned it, the reply holds
  // XCB_ATOM_NONE and no compositor can own it.
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kSelection - 1, kSelection), nullptr);
  if (atom == nullptr) return false;
  const xcb_atom_t selection = atom->atom;
  // xcb allocates each reply for the caller, who releases it with free().
  free(atom);
  if (selection == XCB_ATOM_NONE) return false;
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
  if (owner == nullptr) return false;
  const bool owned = owner->owner != XCB_WINDOW_NONE;
  free(owner);
  return owned;
}

}  // namespace

bool WindowsCanFade() {
  if (qGuiApp == nullptr) return false;
  const QString platform = QGuiApplication::platformName();
  if (platform.startsWith(u"wayland")) return true;  // every Wayland desktop composites
  if (platform == u"xcb") return X11Composites();
  return false;  // offscreen, minimal, vnc, framebuffers
}

}  // namespace lumvane

/*
 * Picks the format from the head bytes, then checks the tail for that format's end mark.
 */
#include "web/PictureEnd.h"

namespace lumvane {

bool PictureEndsWhole(QByteArrayView head, QByteArrayView tail) {
  while (!tail.isEmpty() && tail.back() == '\0') tail.chop(1);
  if (head.startsWith("\xFF\xD8\xFF")) return tail.endsWith("\xFF\xD9");
  if (head.startsWith("\x89PNG\r\n\x1A\n")) return tail.endsWith(QByteArrayView("IEND\xAE\x42\x60\x82"));
  if (head.startsWith("GIF8")) return tail.endsWith(';');
  return true;
}

}  // namespace lumvane

#!/usr/bin/env python3
"""Writes the application icon as the PNG files of the Linux desktop, from the same drawing as
the Windows icon (host/win32_app_icon.py), into icons/ beside this file.

The PNG files are kept in the project, so the build needs no Python; run this again only after
the picture has changed:  python3 packaging/linux/make-icons.py
"""

import os
import sys

sys.dont_write_bytecode = True  # nothing is left beside the Windows sources
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'host'))

import win32_app_icon  # noqa: E402  (found through the path above)

# The sizes of the hicolor theme that desktops look up for menus, docks and title bars.
SIZES = (16, 24, 32, 48, 64, 128, 256)


def main():
    out_dir = os.path.join(HERE, 'icons')
    os.makedirs(out_dir, exist_ok=True)
    for size in SIZES:
        png = win32_app_icon.png_entry(size, win32_app_icon.draw(size))
        with open(os.path.join(out_dir, 'quorvel-pellamor-%d.png' % size), 'wb') as f:
            f.write(png)


if __name__ == '__main__':
    main()

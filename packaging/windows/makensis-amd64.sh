#!/bin/sh
# makensis making a 64-bit installer: Debian's NSIS builds 32-bit ones
# unless told otherwise, and a 64-bit Windows without its 32-bit layer (as
# Wine without wine32) cannot start those.
exec makensis "-XTarget amd64-unicode" "$@"

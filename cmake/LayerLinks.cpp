// SPDX-License-Identifier: GPL-3.0-or-later
// The program each library of the core is linked into whole, beside only the libraries it
// links: the link fails when the library calls a layer it must not use.
int main() {
    return 0;
}

// Linked with one library whole and the libraries below it, never run: the link itself is
// the check that the library needs nothing from above.
int main() { return 0; }

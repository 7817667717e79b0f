void ShellMain();

int main() {
    ShellMain();
    return 0;
}

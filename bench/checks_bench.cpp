// Cost of the message checks per message.
int main() { return 0; }

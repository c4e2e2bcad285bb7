/*
 * Can this machine run 32-bit x86 code? A 64-bit Linux process jumps into the
 * 32-bit user code segment (selector 0x23), runs a few instructions there and
 * returns to the 64-bit segment (0x33). This is the step that every 32-bit
 * Windows program under Wine's WoW64 mode takes; a machine whose virtual CPU
 * or kernel gives no 32-bit code segment stops it with SIGSEGV.
 *
 * Exit code 0: 32-bit code ran. 1: it did not; one line on stdout says why.
 */
#define _GNU_SOURCE
#if defined(__PIE__) || !defined(__x86_64__)
/* In 32-bit mode the instruction pointer is 32 bits wide too: the code must
   lie below 4 GiB, where a position-dependent x86-64 program is loaded. */
#error build for x86-64 with -no-pie
#endif
#include <setjmp.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>

static sigjmp_buf fault;
static volatile sig_atomic_t fault_signal;

static void on_fault(int sig)
{
    fault_signal = sig;
    siglongjmp(fault, 1);
}

/* Far return to 0x23, then back through a far return to 0x33. In 32-bit mode
   the stack pointer is 32 bits wide: the stack must lie below 4 GiB. */
static void visit_32bit_segment(void *stack_top)
{
    static void *saved_rsp;
    __asm__ volatile(
        "movq %%rsp, %[saved]\n\t"
        "movq %[top], %%rsp\n\t"
        "leaq 1f(%%rip), %%rax\n\t"
        "pushq $0x23\n\t"
        "pushq %%rax\n\t"
        "lretq\n"
        "1:\n\t"
        ".code32\n\t"
        "pushl $0x33\n\t"
        "call 2f\n"
        "2:\n\t"
        "addl $(3f - 2b), (%%esp)\n\t"
        "lret\n\t"
        ".code64\n"
        "3:\n\t"
        "movq %[saved], %%rsp\n\t"
        : [saved] "+m"(saved_rsp)
        : [top] "r"(stack_top)
        : "rax", "memory");
}

int main(void)
{
    const size_t size = 64 * 1024;
    char *stack = mmap(NULL, size, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
    if (stack == MAP_FAILED) {
        printf("no memory below 4 GiB for a 32-bit stack\n");
        return 1;
    }

    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = on_fault;
    sigaction(SIGSEGV, &action, NULL);
    sigaction(SIGBUS, &action, NULL);
    sigaction(SIGILL, &action, NULL);

    if (sigsetjmp(fault, 1) == 0) {
        visit_32bit_segment(stack + size - 64);
        printf("32-bit code ran (far return to selector 0x23 and back)\n");
        return 0;
    }
    printf("a far return to the 32-bit code segment (selector 0x23) ends in %s\n",
           strsignal(fault_signal));
    return 1;
}

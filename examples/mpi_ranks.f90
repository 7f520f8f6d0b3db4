! SPDX-License-Identifier: MIT
! The library in every rank of an MPI job: each rank names its host and
! process, writes files of its own into its own folder and lists them with
! getfileinfoqq, reads one back through a POSIX "stat" record, times its
! work and catches a signal it sends itself.  Rank 0 gathers what the ranks
! found and prints it, so the job's output is one block, not interleaved.
!   mpifort mpi_ranks.f90 $(pkg-config --cflags --libs kavmor)
!   mpirun -np 4 ./a.out
module rank_signals
  implicit none
  integer(4), volatile :: caught = 0
contains
  subroutine on_usr1(signum)
    integer(4) :: signum
    caught = signum
  end subroutine on_usr1
end module rank_signals

program mpi_ranks
  use mpi
  use kavmor_port
  use kavmor_posix, only: SIGUSR1, pxfstructcreate, pxfstat, pxfint8get, pxfstructfree
  use rank_signals
  implicit none
  integer, parameter :: nfiles = 3
  integer :: ierr, rank, nranks, i, u
  integer(4) :: pid, n, found, jstat, ierror, mine(4)
  integer(4), allocatable :: all(:, :)
  integer(8) :: handle, previous, size, total
  character(len=64) :: host, folder, path
  character(len=64), allocatable :: hosts(:)
  type(fileinfoqq) :: info
  real(4) :: parts(2), spent
  real(8) :: work

  call mpi_init(ierr)
  call mpi_comm_rank(MPI_COMM_WORLD, rank, ierr)
  call mpi_comm_size(MPI_COMM_WORLD, nranks, ierr)

  if (hostnm(host) /= 0) call fail('hostnm')
  pid = getpid()

  ! Files of this rank alone: file k holds rank + k bytes.
  write (folder, '(a, i0)') 'rank_', rank
  if (.not. makedirqq(trim(folder))) call fail('makedirqq')
  do i = 1, nfiles
    write (path, '(a, a, i0, a)') trim(folder), '/part', i, '.dat'
    open (newunit=u, file=trim(path), access='stream', form='unformatted', status='replace')
    write (u) repeat('x', rank + i)
    close (u)
  end do

  ! Its listing: only its own files, with their lengths.
  found = 0
  total = 0
  handle = FILE_FIRST
  do
    n = getfileinfoqq(trim(folder) // '/*.dat', info, handle)
    if (n == 0) exit
    found = found + 1
    total = total + info%length
  end do
  if (found /= nfiles .or. total /= nfiles * rank + nfiles * (nfiles + 1) / 2) call fail('getfileinfoqq')

  ! The last file's status, through a record.
  call pxfstructcreate('stat', jstat, ierror)
  if (ierror /= 0) call fail('pxfstructcreate')
  call pxfstat(trim(path), 0, jstat, ierror)
  if (ierror /= 0) call fail('pxfstat')
  call pxfint8get(jstat, 'st_size', size, ierror)
  if (ierror /= 0 .or. size /= rank + nfiles) call fail('st_size')
  call pxfstructfree(jstat, ierror)

  ! Processor time of some work, as dtime sees it in this process.
  spent = dtime(parts)
  work = 0
  do i = 1, 2000000
    work = work + sqrt(real(i, 8))
  end do
  spent = dtime(parts)
  if (spent < 0 .or. abs(spent - (parts(1) + parts(2))) > 1e-3 .or. work <= 0) call fail('dtime')

  ! A handler beside MPI's own: SIGUSR1, sent by this rank to itself.
  previous = signal(SIGUSR1, on_usr1, -1)
  if (kill(pid, SIGUSR1) /= 0 .or. caught /= SIGUSR1) call fail('signal')
  previous = signal(SIGUSR1, flag=0)

  mine = [rank, pid, found, int(total, 4)]
  allocate (all(4, nranks), hosts(nranks))
  call mpi_gather(mine, 4, MPI_INTEGER, all, 4, MPI_INTEGER, 0, MPI_COMM_WORLD, ierr)
  call mpi_gather(host, len(host), MPI_CHARACTER, hosts, len(host), MPI_CHARACTER, 0, &
                  MPI_COMM_WORLD, ierr)
  if (rank == 0) then
    do i = 1, nranks
      print '(a, i0, a, a, a, i0, a, i0, a)', 'rank ', all(1, i), ' on ', trim(hosts(i)), &
        ': ', all(3, i), ' files, ', all(4, i), ' bytes, signal handled'
    end do
    ! Every rank is a process of its own.
    do i = 2, nranks
      do u = 1, i - 1
        if (all(2, i) == all(2, u) .and. hosts(i) == hosts(u)) call fail('two ranks, one process')
      end do
    end do
    print '(i0, a)', nranks, ' ranks'
  end if
  call mpi_finalize(ierr)

contains

  subroutine fail(what)
    character(len=*), intent(in) :: what
    integer :: e
    write (0, '(a, i0, a, a)') 'rank ', rank, ': ', what
    call mpi_abort(MPI_COMM_WORLD, 1, e)
  end subroutine fail

end program mpi_ranks
